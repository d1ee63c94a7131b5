// Starts the program and hands it the page. The modules here only pass things on: the rules are in the program,
// which calls `page.PART.FUNCTION()` and hears what happens through `send(type, detail)` (see Page.h).

import {camera} from './camera.js';
import {download, unpack} from './downloads.js';
import {network} from './network.js';
import {display} from './screen.js';
import {geolocation, orientation} from './sensors.js';
import {keepFolder} from './storage.js';
import {system} from './system.js';

const splash = document.querySelector('#splash');

function offerReload(error) {
    console.error(error);
    splash.querySelector('progress').hidden = true;
    Object.assign(splash.querySelector('button'), {hidden: false, onclick: () => location.reload()});
}

async function start() {
    const program = await createProgram({wasmBinary: await download('quillmont.wasm')});
    const send = (type, detail = null) => program.receive(type, detail);

    // The browser journey defines this, in order to read the screen.
    globalThis.inspectProgram?.(program);

    const files = {
        keepFolder: folder => keepFolder(program.FS, folder),
        async unpack(packs, folder) {
            try {
                await unpack(program.FS, packs, folder, fraction => splash.querySelector('progress').value = fraction);
            } catch (error) {
                return offerReload(error);
            }
            send('unpacked');
            splash.remove();
            // Only now, so that the worker finds the large files kept and does not download them again.
            navigator.serviceWorker?.register('service-worker.js').catch(console.warn);
        },
    };

    const problem = program.start({
        files,
        display: display(send),
        geolocation: geolocation(send),
        orientation: orientation(send),
        camera: camera(send),
        network: network(send),
        system: system(send, program),
    });
    if (problem) {
        throw new Error(problem);
    }
}

start().catch(offerReload);
