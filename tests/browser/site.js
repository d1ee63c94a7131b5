// Serves build/web on the loopback address.

import {once} from 'node:events';
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {basename, extname} from 'node:path';

const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.png': 'image/png'};

/** The site lies in a folder of its server, as it may at a park. A `firstScript` runs in the page before its own. */
export async function serveSite({firstScript} = {}) {
    const site = {online: true, sent: []};
    const server = createServer(async (request, response) => {
        if (!site.online) {
            return request.destroy();
        }
        const name = request.url.endsWith('/') ? 'index.html' : basename(request.url);
        let content = await readFile(`build/web/${name}`).catch(() => null);
        if (content && name === 'index.html' && firstScript) {
            content = String(content).replace('<head>', `<head>\n  <script>${firstScript}</script>`);
        }
        site.sent.push({name, size: content?.length ?? 0});
        response.writeHead(content ? 200 : 404, {'Content-Type': TYPES[extname(name)] ?? 'application/octet-stream'});
        response.end(content);
    });
    await once(server.listen(0, '127.0.0.1'), 'listening');
    site.url = `http://127.0.0.1:${server.address().port}/mission/`;
    site.close = () => {
        server.close();
        server.closeAllConnections();
    };
    return site;
}
