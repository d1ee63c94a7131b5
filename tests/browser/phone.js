// Chromium as a phone that a test holds. Time in the page stands still but when the test lets it pass, and chance is
// seeded, so a busy machine makes a journey slower and changes nothing else.

import {execFileSync} from 'node:child_process';
import {mkdirSync, writeFileSync} from 'node:fs';
import {chromium, devices} from 'playwright-core';

export const SCREENSHOTS = 'build/web-screenshots';
export const PATIENCE = 120_000; // milliseconds of real time, for any one thing
const SIZE = {viewport: {width: 360, height: 640}, deviceScaleFactor: 1.5};

/** What the camera sees: a film of one frame, in four colours. */
export const SCENE = {topLeft: 'red', topRight: 'green', bottomLeft: 'blue', bottomRight: 'white'};

function writeFilm(file) {
    const YUV = {red: [81, 90, 240], green: [145, 54, 34], blue: [41, 240, 110], white: [235, 128, 128]};
    const colours = Object.values(SCENE).map(name => YUV[name]);
    const plane = (index, width, height) => Buffer.from(Array.from({length: width * height}, (_, pixel) =>
        colours[2 * (pixel >= width * height / 2) + (pixel % width >= width / 2)][index]));
    writeFileSync(file, Buffer.concat([Buffer.from('YUV4MPEG2 W640 H480 F10:1 Ip A1:1 C420mpeg2\nFRAME\n'),
        plane(0, 640, 480), plane(1, 320, 240), plane(2, 320, 240)]));
}

export function launchBrowser() {
    mkdirSync(SCREENSHOTS, {recursive: true});
    const film = `${SCREENSHOTS}/scene.y4m`;
    writeFilm(film);
    return chromium.launch({
        executablePath: process.env.CHROMIUM ?? execFileSync('which', ['chromium'], {encoding: 'utf8'}).trim(),
        timeout: PATIENCE,
        args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--use-fake-device-for-media-stream',
            `--use-file-for-fake-video-capture=${film}`],
    });
}

/** Resolves once the promise has, or fails with a word on what did not come, so that a page that hangs holds no run. */
export function within(what, promise) {
    // Made now, the error's stack shows who waited.
    const error = new Error(`Gave up on ${what} after ${PATIENCE / 1000} seconds`);
    let timer;
    const late = new Promise((_, reject) => timer = setTimeout(() => reject(error), PATIENCE));
    return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

/** Runs in the page, before its own scripts. */
export function takeOverPage() {
    let now = 0;
    let waiting = [];
    performance.now = () => now;
    globalThis.requestAnimationFrame = callback => waiting.push(callback);
    globalThis.refresh = () => waiting.splice(0).forEach(callback => callback(now));
    // Fifteen refreshes a second are the fewest at which the app keeps up.
    globalThis.pass = seconds => {
        for (let refreshes = Math.ceil(seconds * 15); refreshes > 0; --refreshes) {
            now += 1000 / 15;
            refresh();
        }
    };

    let chance = 1;
    crypto.getRandomValues = numbers => {
        numbers.forEach((_, index) => numbers[index] = chance = chance * 48271 % 0x7FFFFFFF);
        return numbers;
    };

    const watch = navigator.geolocation.watchPosition.bind(navigator.geolocation);
    navigator.geolocation.watchPosition = (onFix, ...rest) => watch(fix => {
        onFix(fix);
        globalThis.lastFix = fix.coords;
    }, ...rest);

    globalThis.secondsOfSound = 0;
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...times) {
        const isAudible = this.context.state === 'running' && this.buffer.getChannelData(0).some(Boolean);
        secondsOfSound += isAudible ? this.buffer.duration : 0;
        start.apply(this, times);
    };

    globalThis.inspectProgram = program => {
        globalThis.sight = () => JSON.parse(program.describeScreen());
        sight();
    };
}

export class Phone {
    /** Errors that nothing has caught. */
    errors = [];

    /** `model` is one of Playwright's devices. Whatever `permissions` leaves out is refused. */
    static async create(browser, site, {model, permissions, place, locale = 'en-GB'}) {
        const phone = new Phone();
        phone.site = site;
        phone.isIPhone = model.startsWith('iPhone');
        phone.context = await browser.newContext({...devices[model], ...SIZE, locale, geolocation: place});
        phone.context.setDefaultTimeout(PATIENCE);
        await phone.context.grantPermissions(permissions);
        await phone.context.addInitScript(takeOverPage);
        return phone;
    }

    /** Opens the app in a new tab, and closes the old one without a word to it. */
    async open() {
        await within('the old tab closing', this.page?.close());
        this.page = await this.context.newPage();
        this.page.on('pageerror', error => this.errors.push(error.stack));
        await this.page.goto(this.site.url);
        await this.waitForScreen('missionSelector');
    }

    /** Lets time pass, and answers with what is then on the screen. */
    async wait(seconds) {
        const sight = await this.evaluate(`the page letting ${seconds} seconds pass`,
            seconds => (pass(seconds), globalThis.sight?.()), seconds);
        const {screens = [], texts = [], pictures = [], ...rest} = sight ?? {};
        const text = words => texts.findLast(({text}) => text.toUpperCase() === words.toUpperCase());
        const picture = pattern => pictures.findLast(({name}) => pattern.test(name));
        return {screens, texts, pictures, text, picture, ...rest};
    }

    /** Runs the function in the page. Playwright gives that no time-out of its own, so it has one that names `what`. */
    evaluate(what, action, argument) {
        return within(what, this.page.evaluate(action, argument));
    }

    /** Lets time pass until the condition, which is given the sight, answers with something. */
    async until(what, condition, step = 0.2) {
        for (const deadline = Date.now() + PATIENCE;;) {
            const sight = await this.wait(step);
            const found = await condition(sight);
            if (found) {
                return found;
            }
            if (Date.now() > deadline) {
                await this.screenshot('failure');
                throw new Error(`Gave up on ${what}: ${JSON.stringify({...sight, uncaught: this.errors})}`);
            }
        }
    }

    /** Waits for something that the browser does, while the app's time stands still. */
    untilPage(what, condition, argument) {
        const ask = () => this.evaluate(`the page saying whether ${what} has come`, condition, argument);
        return this.until(what, ask, 0);
    }

    waitForScreen(id) {
        return this.until(id, sight => sight.screens.includes(id) && !sight.inTransition && sight);
    }

    /** Taps each text or picture, once it has come to rest. */
    async tap(...things) {
        for (const thing of things) {
            let before;
            await this.tapAt(await this.until(thing, sight => {
                const now = thing instanceof RegExp ? sight.picture(thing) : sight.text(thing);
                const isAtRest = now && !sight.inTransition && now.x === before?.x && now.y === before?.y;
                before = now;
                return isAtRest && now;
            }));
        }
    }

    /** The stage has as many points as the page has CSS pixels. */
    async tapAt({x, y}) {
        await within(`a tap at ${x}, ${y}`, this.page.touchscreen.tap(x, y));
        await this.wait(0.1);
    }

    /** Touches through the browser's own protocol, in which the browser can also take a touch back. */
    async touchInput() {
        const input = await within('a session with the browser', this.context.newCDPSession(this.page));
        return {
            send: (type, ...touchPoints) =>
                within(`a ${type}`, input.send('Input.dispatchTouchEvent', {type, touchPoints})),
            detach: () => within('the end of a session with the browser', input.detach()),
        };
    }

    async drag(from, to) {
        const STEPS = 8;
        const {send, detach} = await this.touchInput();
        await send('touchStart', from);
        for (let step = 1; step <= STEPS; ++step) {
            await send('touchMove', {x: from.x + (to.x - from.x) * step / STEPS, y: from.y + (to.y - from.y) * step / STEPS});
            await this.wait(0.1);
        }
        await send('touchEnd');
        await detach();
    }

    /** The browser's back action. Returns once the page has undone it, which is after it has told the app. */
    goBack() {
        return this.evaluate('the page going back', () => new Promise(resolve => {
            addEventListener('popstate', event => event.state && resolve());
            history.back();
        }));
    }

    /** Returns once the app, which must be asking for fixes, has had this one. */
    async moveTo(place) {
        await this.context.setGeolocation({...place, accuracy: 5});
        await this.untilPage('a fix', ({latitude, longitude}) =>
            globalThis.lastFix?.latitude === latitude && lastFix.longitude === longitude, place);
    }

    /** Holds the phone facing a heading, tilted up from flat, and sends the events of its make. */
    hold(heading, tilt) {
        const alphaOf = direction => (720 - direction % 360) % 360;
        const angles = {beta: tilt, gamma: 0};
        // The gyroscope's directions start anywhere.
        const relative = {...angles, alpha: alphaOf(heading + 123), absolute: false};
        const events = this.isIPhone ?
            [['deviceorientation', relative, {webkitCompassHeading: (heading % 360 + 360) % 360, webkitCompassAccuracy: 10}]] :
            [['deviceorientation', relative], ['deviceorientationabsolute', {...angles, alpha: alphaOf(heading), absolute: true}]];
        return this.evaluate(`the page taking a heading of ${heading}`, events =>
            events.forEach(([type, angles, extras]) =>
                dispatchEvent(Object.assign(new DeviceOrientationEvent(type, angles), extras))), events);
    }

    async loseGpuContext() {
        await this.evaluate('the GPU context being lost and restored', async () => {
            const canvas = document.querySelector('#screen');
            const next = type => new Promise(resolve => canvas.addEventListener(type, () => setTimeout(resolve)));
            const control = canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
            control.loseContext();
            await next('webglcontextlost');
            pass(0.5);
            control.restoreContext();
            await next('webglcontextrestored');
        });
    }

    screenshot(name) {
        return this.page.screenshot({path: `${SCREENSHOTS}/${name}.png`, scale: 'css'});
    }

    /** Takes a screenshot, and names the colour of each place in it: one of the scene's, or "other". */
    async coloursAt(name, places) {
        return this.evaluate('the colours of a screenshot', async ([png, places]) => {
            const picture = await createImageBitmap(new Blob([Uint8Array.from(atob(png), byte => byte.charCodeAt(0))]));
            const painter = new OffscreenCanvas(picture.width, picture.height).getContext('2d');
            painter.drawImage(picture, 0, 0);
            const NAMES = {'+--': 'red', '-+-': 'green', '--+': 'blue', '+++': 'white', '---': 'black'};
            const signs = ({x, y}) => Array.from(painter.getImageData(x, y, 1, 1).data.slice(0, 3),
                level => level > 205 ? '+' : level < 50 ? '-' : '?').join('');
            return places.map(place => NAMES[signs(place)] ?? 'other');
        }, [(await this.screenshot(name)).toString('base64'), places]);
    }
}
