// WebKitGTK as an iPhone that a test holds, through WebDriver. It plays the same phone as Chromium does in phone.js,
// but WebKitGTK has no location and no compass, and WebDriver runs no script before the page's own: so the site that
// it is given starts with `phoneScript`, which brings both and then takes over time and chance as phone.js does.

import {execFileSync, spawn} from 'node:child_process';
import {once} from 'node:events';
import {mkdirSync} from 'node:fs';
import {writeFile} from 'node:fs/promises';
import {createServer} from 'node:net';
import {Builder, Origin} from 'selenium-webdriver';

import {PATIENCE, Phone, SCREENSHOTS, takeOverPage, within} from './phone.js';

/** MiniBrowser makes no window narrower than 447 CSS pixels. */
const SIZE = {width: 450, height: 800};
const IPHONE = 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) ' +
    'Version/17.5 Mobile/15E148 Safari/604.1';

function miniBrowser() {
    const files = execFileSync('dpkg-query', ['-L', 'libwebkit2gtk-4.1-0'], {encoding: 'utf8'}).split('\n');
    return process.env.MINIBROWSER ?? files.find(file => file.endsWith('/MiniBrowser'));
}

/** Starts a program whose last words are kept, to tell why it has ended. */
function start(program, args, options) {
    const child = spawn(program, args, {stdio: ['ignore', 'ignore', 'pipe'], ...options});
    child.said = '';
    child.stderr.on('data', words => child.said = (child.said + words).slice(-2000));
    return child;
}

function hasEnded(child) {
    return child.exitCode !== null || child.signalCode !== null;
}

async function freePort() {
    const server = createServer();
    await once(server.listen(0, '127.0.0.1'), 'listening');
    const {port} = server.address();
    server.close();
    return port;
}

/** Starts an X server of its own, and WebKit's driver on it. */
export async function launchWebKit() {
    mkdirSync(SCREENSHOTS, {recursive: true});
    const programs = [];
    const close = () => programs.forEach(program => program.kill());
    try {
        // The server picks a free display, and names it.
        const display = start('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
            {stdio: ['ignore', 'ignore', 'pipe', 'pipe']});
        programs.push(display);
        const ended = once(display, 'exit').then(() => Promise.reject(new Error(`Xvfb ended: ${display.said}`)));
        const [number] = await within('Xvfb', Promise.race([once(display.stdio[3], 'data'), ended]));

        const port = await freePort();
        const driver = start('WebKitWebDriver', [`--port=${port}`],
            {env: {...process.env, DISPLAY: `:${String(number).trim()}`}});
        programs.push(driver);
        const url = `http://127.0.0.1:${port}`;
        await within('WebKitWebDriver', (async () => {
            while (!(await fetch(`${url}/status`).then(reply => reply.ok, () => false))) {
                if (hasEnded(driver)) {
                    throw new Error(`WebKitWebDriver ended: ${driver.said}`);
                }
                await new Promise(resolve => setTimeout(resolve, 100));
            }
        })());
        return {url, close};
    } catch (error) {
        close();
        throw error;
    }
}

/** Runs in the page, before its own scripts: the phone that WebKitGTK lacks, in the iPhone's form. */
function installPhone({allowsLocation}) {
    let place;
    let waiting = []; // for a first fix
    const watches = new Map();
    const refusal = {code: 1, message: 'User denied Geolocation'};
    let refusals = 0;
    const fix = () => ({coords: {altitude: null, altitudeAccuracy: null, heading: null, speed: null, ...place},
        timestamp: Date.now()});
    // Answers later, as a browser does.
    const answer = (onFix, onError) => setTimeout(() =>
        allowsLocation ? place ? onFix(fix()) : waiting.push(onFix) : (++refusals, onError?.(refusal)));
    let watchCount = 0;
    Object.defineProperty(navigator, 'geolocation', {value: {
        getCurrentPosition: answer,
        watchPosition(onFix, onError) {
            watches.set(++watchCount, onFix);
            answer(onFix, onError);
            return watchCount;
        },
        clearWatch: watch => watches.delete(watch),
    }});
    globalThis.scriptedPhone = {
        refusals: () => refusals,
        moveTo(newPlace) {
            place = newPlace;
            [...waiting.splice(0), ...watches.values()].forEach(onFix => onFix(fix()));
        },
    };

    globalThis.DeviceOrientationEvent = class extends Event {
        constructor(type, {alpha = null, beta = null, gamma = null, absolute = false} = {}) {
            super(type);
            Object.assign(this, {alpha, beta, gamma, absolute});
        }
        static requestPermission = () => Promise.resolve('granted');
    };

    globalThis.uncaught = [];
    addEventListener('error', event => uncaught.push(`${event.message}\n${event.error?.stack ?? ''}`));
    addEventListener('unhandledrejection', event => uncaught.push(`${event.reason}\n${event.reason?.stack ?? ''}`));
}

/** The first script of the site that WebKit is given. */
export function phoneScript({allowsLocation = true} = {}) {
    return `(${installPhone})(${JSON.stringify({allowsLocation})});\n(${takeOverPage})();`;
}

/** Does what Playwright's page and context do, in the few ways that Phone asks of them. */
class Tab {
    constructor(driver, errors) {
        this.driver = driver;
        this.errors = errors;
    }

    /** Runs the function in the page, and hands on the errors that the page has not caught. */
    async evaluate(action, argument) {
        // The driver is given plain text, which it cannot mistake.
        const {value, error, uncaught} = JSON.parse(await this.driver.executeAsyncScript(`
            const [argument, done] = arguments;
            const reply = outcome => done(JSON.stringify({...outcome, uncaught: globalThis.uncaught?.splice(0) ?? []}));
            Promise.resolve(argument).then(${action})
                .then(value => reply({value}), error => reply({error: String(error?.stack ?? error)}));`,
            argument ?? null));
        this.errors.push(...uncaught);
        if (error) {
            throw new Error(`In the page: ${error}`);
        }
        return value;
    }

    setGeolocation(place) {
        return this.evaluate(place => scriptedPhone.moveTo(place), place);
    }

    async screenshot({path}) {
        const png = Buffer.from(await this.driver.takeScreenshot(), 'base64');
        await writeFile(path, png);
        return png;
    }

    close() {
        return within('the end of the WebKit session', this.driver.quit());
    }
}

export class WebKitPhone extends Phone {
    isIPhone = true;

    /** A new session has a new profile. The site must start with `phoneScript`. */
    static async create(browser, site) {
        const phone = new WebKitPhone();
        phone.site = site;
        const driver = await within('a WebKit session', new Builder().usingServer(browser.url).withCapabilities({
            browserName: 'MiniBrowser',
            'webkitgtk:browserOptions': {binary: miniBrowser(), args: ['--automation', `--user-agent=${IPHONE}`]},
            pageLoadStrategy: 'eager',
        }).build());
        phone.page = phone.context = new Tab(driver, phone.errors);
        await driver.manage().setTimeouts({script: PATIENCE, pageLoad: PATIENCE});
        await driver.manage().window().setRect(SIZE);
        return phone;
    }

    /** Opens the app anew in the same tab. */
    async open() {
        await this.page.driver.get(this.site.url);
        const {stage: [width]} = await this.waitForScreen('missionSelector');
        // A screen of few pixels to the inch has fewer points than pixels.
        this.pixelsPerPoint = await this.page.evaluate(() => document.querySelector('#screen').clientWidth) / width;
    }

    /** WebKitGTK has no touch screen: its mouse stands for the finger. */
    async tapAt(point) {
        await this.pointerAt(point).press().release().perform();
        await this.wait(0.1);
    }

    async drag(from, to) {
        const STEPS = 8;
        await this.pointerAt(from).press().perform();
        for (let step = 1; step <= STEPS; ++step) {
            const along = (start, end) => start + (end - start) * step / STEPS;
            await this.pointerAt({x: along(from.x, to.x), y: along(from.y, to.y)}).perform();
            await this.wait(0.1);
        }
        await this.page.driver.actions({async: true}).release().perform();
    }

    /** Its screenshots lie beside Chromium's. */
    screenshot(name) {
        return super.screenshot(`webkit-${name}`);
    }

    /** Moves the mouse to a point of the stage. */
    pointerAt({x, y}) {
        const [across, down] = [x, y].map(points => Math.round(points * this.pixelsPerPoint));
        return this.page.driver.actions({async: true}).move({x: across, y: down, origin: Origin.VIEWPORT});
    }
}
