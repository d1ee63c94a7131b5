// Answers from the copy of the release that is kept on the phone, so that the app starts without a network.
// A new release is downloaded whole beside the old one, and takes over once the app has been closed.

importScripts('release.js');

async function keepRelease() {
    const cache = await caches.open(RELEASE.cache);
    for (const file of [...Object.keys(RELEASE.sizes), 'release.js']) {
        // Of the packs, a phone holds only those it uses: the same ones as in the release before.
        const needed = !(file in RELEASE.packs) || await caches.match(file);
        if (needed && !await cache.match(file)) {
            await cache.add(new Request(file, {cache: 'no-cache'}));
        }
    }
}

async function dropOtherReleases() {
    for (const name of await caches.keys()) {
        if (name.startsWith('quillmont-') && name !== RELEASE.cache) {
            await caches.delete(name);
        }
    }
    await clients.claim();
}

async function answer(request) {
    const cache = await caches.open(RELEASE.cache);
    const isStartPage = new URL(request.url).pathname === new URL(registration.scope).pathname;
    return await cache.match(isStartPage ? 'index.html' : request, {ignoreSearch: true}) ?? fetch(request);
}

addEventListener('install', event => event.waitUntil(keepRelease()));
addEventListener('activate', event => event.waitUntil(dropOtherReleases()));
addEventListener('fetch', event => {
    if (event.request.method === 'GET' && event.request.url.startsWith(registration.scope)) {
        event.respondWith(answer(event.request));
    }
});
