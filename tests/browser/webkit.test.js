// Plays the published site in WebKit, the engine of every browser on an iPhone. Run it with `scripts/web test`.

import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {aimAtItem, assertNoErrors, chooseFarWest, IN_PARK, LOCK, openMenuAndMission, startMission, walkToCheckpoint}
    from './park.js';
import {serveSite} from './site.js';
import {launchWebKit, phoneScript, WebKitPhone} from './webkit.js';

/** How far the handle of a mission's menu is from the top, in points. */
const MENU_HANDLE_DOWN = 82;
/** Beside the item, between the menu and the hint, as shares of the screen's width and height. */
const SKY = [[0.02, 0.36], [0.98, 0.36], [0.02, 0.75], [0.98, 0.75]];

let browser;
before(async () => browser = await launchWebKit());
// Ends Xvfb and WebKit's driver by signals, which returns at once.
after(() => browser.close());

/** A test with a phone and a site of its own, in which nothing may go wrong but reaching the game server. */
function journey(name, options, play) {
    test(name, {timeout: 8 * 60_000}, async context => {
        const site = await serveSite({firstScript: phoneScript(options)});
        context.after(site.close);
        const phone = await WebKitPhone.create(browser, site);
        context.after(() => phone.context.close());
        await play(phone, site);
        await assertNoErrors(phone);
    });
}

journey('In WebKit, an iPhone visitor catches an item over the sky, finds it again offline, and starts a runner game',
    {}, async (phone, site) => {
    await phone.open();
    await phone.screenshot('home');

    await openMenuAndMission(phone);

    await startMission(phone);
    await walkToCheckpoint(phone);
    const item = await aimAtItem(phone);
    const {stage: [width, height]} = await phone.wait(0);
    const pixel = ([across, down]) => ({x: Math.round(across * width * phone.pixelsPerPoint),
        y: Math.round(down * height * phone.pixelsPerPoint)});
    const colours = await phone.coloursAt('sky', SKY.map(pixel));
    assert.ok(!colours.includes('red') && !colours.includes('black'), `The sky is ${colours}`);

    await phone.untilPage('the offline copy', () => Boolean(navigator.serviceWorker.controller));
    await phone.tapAt(item);
    await phone.until('the catch', sight => sight.screens.includes('itemCollectedScreen'), 0.05);
    await assertNoErrors(phone);

    site.online = false;
    await phone.open();
    await phone.moveTo(IN_PARK);
    await chooseFarWest(phone);
    await startMission(phone);
    await phone.tapAt({x: width / 2, y: MENU_HANDLE_DOWN});
    const slots = (await phone.wait(2)).pictures.map(({name}) => name);
    assert.ok(slots.includes(`missions$farwest$${item.name}0000`));
    assert.equal(slots.filter(name => name.endsWith('_outline0000')).length, 7);
    await phone.screenshot('collected-offline');

    await phone.tap(/BackButton/);
    await phone.waitForScreen('missionSelector');
    await phone.tap('PLAY');
    await phone.waitForScreen('runnerGame');
    await phone.evaluate('the count of sound starting again', () => secondsOfSound = 0);
    await phone.tapAt({x: width / 2, y: height / 2});
    await phone.until('the hero to run', sight => sight.picture(/^JedrowRun/));
    await phone.wait(1);
    await phone.screenshot('runner');
    // Sound plays on real time, and each refresh decodes more of it.
    await phone.untilPage('the music', () => (refresh(), secondsOfSound > 2));
    await phone.goBack();
    await phone.waitForScreen('missionSelector');
});

journey('In WebKit, an iPhone visitor who refuses location finds the missions locked', {allowsLocation: false},
    async phone => {
    await phone.open();
    await phone.untilPage('the question', () => scriptedPhone.refusals() > 0);
    const sight = await chooseFarWest(phone);
    assert.ok(sight.text('PLAY'));
    assert.ok(sight.picture(LOCK));
    await phone.screenshot('location-refused');
});
