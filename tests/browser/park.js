// Where a visitor goes in the park, and how, with any phone of the kind in phone.js.

import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';

/** The packaged checkpoints, as a game server would send them. */
export const hotspots = readFileSync('build/app/data/hotspots.json', 'utf8');
const [longitude, latitude] = JSON.parse(JSON.parse(hotspots).hotspots[0].hotspot.geofield).coordinates;
export const IN_PARK = {latitude, longitude};
export const FAR_AWAY = {latitude: 48.85, longitude: 2.35};

export const LOCK = /HomeScreenButton_lock/;
const POINTER = /^(eagle|ferret)_/;

const radians = degrees => degrees * Math.PI / 180;
const degrees = radians => radians * 180 / Math.PI;

/** Fails on whatever went wrong in the page, but for not reaching the game server. */
export async function assertNoErrors(phone) {
    const logged = (await phone.wait(0)).errors.filter(line => !line.includes('Error while loading data from server'));
    assert.deepEqual([...phone.errors, ...logged], []);
}

/** Swipes the islands along to the Far West, and lets them come to rest. */
export async function chooseFarWest(phone) {
    const {stage: [width, height]} = await phone.wait(0);
    await phone.drag({x: width * 0.75, y: height * 0.55}, {x: width * 0.25, y: height * 0.55});
    return phone.wait(2);
}

/** Opens the menu and closes it, then finds the Far West locked far from the park, and open in it. */
export async function openMenuAndMission(phone) {
    await phone.tap(/MenuButton/);
    await phone.waitForScreen('menu');
    await phone.goBack();
    await phone.waitForScreen('missionSelector');

    await phone.moveTo(FAR_AWAY);
    assert.ok((await chooseFarWest(phone)).picture(LOCK));
    await phone.tap('START');
    assert.ok((await phone.wait(1)).text('This mission is locked'));
    await phone.screenshot('locked');
    await phone.tap('OK');
    await phone.moveTo(IN_PARK);
    assert.ok(!(await phone.wait(1)).picture(LOCK));
}

async function readStoryUntil(phone, screen) {
    await phone.until(screen, async sight => {
        const button = !sight.inTransition && (sight.text('CONTINUE') ?? sight.text('START'));
        if (button) {
            await phone.tapAt(button);
        }
        return sight.screens.includes(screen);
    }, 0.5);
    return phone.waitForScreen(screen);
}

export async function startMission(phone) {
    await phone.tap('START', 'Ok, I understand');
    await phone.waitForScreen('mission');
    return readStoryUntil(phone, 'compassScreen');
}

/** Where the compass points, in degrees clockwise from north; none once its screen has gone. */
async function readCompass(phone, facing) {
    await phone.hold(facing, 35);
    // The pointer may be missing for a moment; a compass screen that goes on without one leads nowhere.
    let sight;
    for (let readings = 0; readings < 3; ++readings) {
        sight = await phone.wait(1.5);
        if (!sight.screens.includes('compassScreen')) {
            return undefined;
        }
        const pointer = sight.picture(POINTER);
        if (pointer) {
            return (facing + degrees(pointer.rotation) + 720) % 360;
        }
    }
    await phone.screenshot('failure');
    const pictures = sight.pictures.map(({name}) => name);
    assert.fail(`The compass screen shows no pointer among its pictures: ${JSON.stringify(pictures)}`);
}

/** Walks where the compass points, facing another way at each reading. Only a true heading leads anywhere. */
export async function walkToCheckpoint(phone) {
    const STRIDE = 12 / 111_320; // twelve metres, in degrees of latitude
    let place = IN_PARK;
    await phone.moveTo(place);
    for (let strides = 0; strides < 60; ++strides) {
        const bearing = await readCompass(phone, strides * 100);
        if (bearing === undefined) {
            return readStoryUntil(phone, 'catchItemScreen');
        }
        if (strides === 1) {
            await phone.screenshot('compass');
        }
        place = {latitude: place.latitude + STRIDE * Math.cos(radians(bearing)),
            longitude: place.longitude + STRIDE * Math.sin(radians(bearing)) / Math.cos(radians(latitude))};
        await phone.moveTo(place);
        await phone.wait(3);
    }
    assert.fail('The compass led nowhere');
}

/** Turns and tilts the phone towards the item until it is in the middle of the screen. */
export async function aimAtItem(phone) {
    const clamp = (value, limit) => Math.max(-limit, Math.min(limit, value));
    let [yaw, pitch] = [0, 0];
    for (let glances = 0; glances < 200; ++glances) {
        await phone.hold(yaw, 90 + pitch);
        const {meshes: [item], stage: [width, height]} = await phone.wait(0.1);
        const [right, up] = [item.x - width / 2, height / 2 - item.y];
        if (item.depth > 0 && Math.hypot(right, up) < 60) {
            return item;
        }
        yaw += item.depth > 0 ? clamp(right / 15, 30) : 70;
        pitch = item.depth > 0 ? clamp(pitch + clamp(up / 15, 30), 89) : 0;
    }
    assert.fail('Turning the phone does not bring the item into view');
}
