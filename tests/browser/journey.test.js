// Plays the published site in Chromium. Run it with `scripts/web test`.

import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {aimAtItem, assertNoErrors, chooseFarWest, FAR_AWAY, hotspots, IN_PARK, LOCK, openMenuAndMission, startMission,
    walkToCheckpoint} from './park.js';
import {launchBrowser, Phone, SCENE, within} from './phone.js';
import {serveSite} from './site.js';

const MENU_HANDLE = {x: 180, y: 86};
const OPEN_MENU_ARROW = {x: 38, y: 158};
/** Beside the item, between the menu and the hint. */
const CORNERS = [{x: 8, y: 230}, {x: 352, y: 230}, {x: 8, y: 480}, {x: 352, y: 480}];

let browser;
before(async () => browser = await launchBrowser());
// Playwright kills a browser that it has launched once it has not closed within 30 seconds.
after(() => browser.close());

/** A test with a phone and a site of its own, in which nothing may go wrong but reaching the game server. */
function journey(name, options, play) {
    // Many times what the longest takes on a busy machine, and more than any one wait that gives up on its own.
    test(name, {timeout: 5 * 60_000}, async context => {
        const site = await serveSite();
        const phone = await Phone.create(browser, site, options);
        context.after(() => within('the phone closing', phone.context.close()).finally(site.close));
        await play(phone, site);
        await assertNoErrors(phone);
    });
}

/** Puts a finger on the screen, and has the browser take the touch back, as for a gesture of its own. */
async function pressAndCancel(phone, place) {
    const {send, detach} = await phone.touchInput();
    await send('touchStart', place);
    const pressed = await phone.wait(0.1);
    await send('touchCancel');
    await detach();
    return pressed;
}

function showsCameraUpright(phone, screenshot) {
    return phone.until('the camera picture', async () =>
        String(await phone.coloursAt(screenshot, CORNERS)) === String(Object.values(SCENE)), 0.05);
}

journey('An Android visitor catches an item, finds it again offline, and starts a runner game',
    {model: 'Pixel 7', permissions: ['geolocation', 'camera'], place: FAR_AWAY}, async (phone, site) => {
    await phone.context.route('**/hotspot.json', route =>
        route.fulfill({body: hotspots, headers: {'Access-Control-Allow-Origin': '*'}}));
    await phone.open();
    await phone.screenshot('home');
    assert.ok(await phone.evaluate('the kept reply', () => localStorage['quillmont:/storage/data/hotspots.json']),
        'The reply is kept');

    await openMenuAndMission(phone);

    await startMission(phone);
    await walkToCheckpoint(phone);
    await aimAtItem(phone);
    await showsCameraUpright(phone, 'camera');
    await phone.loseGpuContext();
    await showsCameraUpright(phone, 'camera-after-context-loss');

    await phone.untilPage('the offline copy', () => Boolean(navigator.serviceWorker.controller));
    assert.deepEqual(site.sent.map(({name}) => name).filter(name => name.endsWith('.pack')).sort(), ['2x.pack', 'shared.pack']);
    assert.ok(site.sent.reduce((sum, {size}) => sum + size, 0) <= 15e6);

    const item = await aimAtItem(phone);
    await phone.tapAt(item);
    await phone.until('the catch', sight => sight.screens.includes('itemCollectedScreen'), 0.05);
    await assertNoErrors(phone);

    site.online = false;
    // Both wait on the page, and Playwright gives them no time-out.
    await within('the end of the routes', phone.context.unrouteAll());
    await within('the browser going offline', phone.context.setOffline(true));
    await phone.context.setGeolocation(IN_PARK);
    await phone.open();
    await phone.moveTo(IN_PARK);
    await chooseFarWest(phone);
    await startMission(phone);
    await phone.tapAt(MENU_HANDLE);
    const slots = (await phone.wait(2)).pictures.map(({name}) => name);
    assert.ok(slots.includes(`missions$farwest$${item.name}0000`));
    assert.equal(slots.filter(name => name.endsWith('_outline0000')).length, 7);
    await phone.screenshot('collected-offline');

    await phone.tapAt(OPEN_MENU_ARROW);
    await phone.waitForScreen('missionSelector');
    await phone.tap('PLAY');
    await phone.waitForScreen('runnerGame');
    await phone.evaluate('the count of sound starting again', () => secondsOfSound = 0);
    await phone.tapAt({x: 180, y: 400});
    await phone.until('the hero to run', sight => sight.picture(/^JedrowRun/));
    await phone.wait(1);
    await phone.screenshot('runner');
    // Sound plays on real time, and each refresh decodes more of it.
    await phone.untilPage('the music', () => (refresh(), secondsOfSound > 2));

    // A touch that the browser takes back ends the hero's slide, and is no tap.
    await phone.until('the hero on the floor', sight => sight.picture(/^JedrowRun/));
    assert.ok((await pressAndCancel(phone, {x: 180, y: 400})).picture(/^JedrowSlide/));
    let sight;
    for (let glances = 0; glances < 10; ++glances) {
        sight = await phone.wait(0.1);
        assert.ok(!sight.picture(/^JedrowJump/), 'The hero jumped');
    }
    // Had the finger stayed down, he would still lie in the slide.
    assert.ok(sight.picture(/^JedrowRun/), 'The hero has not got up');
    await phone.tapAt({x: 180, y: 400});
    assert.ok((await phone.wait(0.1)).picture(/^JedrowJump/), 'A tap is a jump');
    await phone.goBack();
    await phone.waitForScreen('missionSelector');
});

journey('An iPhone visitor who refuses the camera catches the item in front of the sky',
    {model: 'iPhone 13', permissions: ['geolocation'], place: IN_PARK}, async phone => {
    await phone.open();
    await phone.moveTo(IN_PARK);
    await chooseFarWest(phone);
    await startMission(phone);
    await walkToCheckpoint(phone);

    const item = await aimAtItem(phone);
    const colours = await phone.coloursAt('sky', CORNERS);
    assert.ok(!colours.includes('red') && !colours.includes('black'), `The sky is ${colours}`);
    await phone.tapAt(item);
    await phone.waitForScreen('itemCollectedScreen');
});

journey('A French visitor who refuses location finds the missions locked, until they allow it',
    {model: 'Pixel 7', permissions: [], place: IN_PARK, locale: 'fr-CA'}, async phone => {
    await phone.open();
    const sight = await chooseFarWest(phone);
    assert.ok(sight.text('JOUER'));
    assert.ok(sight.picture(LOCK));
    await phone.screenshot('location-refused');

    await phone.context.grantPermissions(['geolocation']);
    await phone.until('the lock to open', sight => !sight.picture(LOCK));
});
