// HTTP transfers, each known by a number.

import {readBody} from './downloads.js';

export function network(send) {
    const open = new Map();

    async function start(id, url, options, timeLimit) {
        const controller = new AbortController();
        const timer = setTimeout(() => controller.abort(new Error('Timeout was reached')), timeLimit);
        open.set(id, controller);
        try {
            const response = await fetch(url, {...options, credentials: 'omit', signal: controller.signal});
            const total = Number(response.headers.get('Content-Length'));
            let loaded = 0;
            const body = await readBody(response, length => send('httpProgress', {id, loaded: loaded += length, total}));
            send('httpReply', {id, status: response.status, body});
        } catch (error) {
            send('httpError', {id, message: String(error.message)});
        }
        clearTimeout(timer);
        open.delete(id);
    }

    return {start, abort: id => open.get(id)?.abort()};
}
