// Fetches the release's large files, from the phone's own copy when there is one.

/** Resolves to the bytes of a file of the release, and keeps them for the next start. */
export async function download(file, onBytes = () => {}) {
    // A private window may offer no cache, or a full one: the app then runs without starting offline.
    const cache = await globalThis.caches?.open(RELEASE.cache).catch(() => undefined);
    const kept = await cache?.match(file);
    const response = kept ?? await fetch(file, {cache: 'no-cache'});
    if (!response.ok) {
        throw new Error(`${file}: status ${response.status}`);
    }
    const bytes = await readBody(response, onBytes);
    if (bytes.length !== RELEASE.sizes[file]) {
        throw new Error(`${file} belongs to another release`);
    }
    if (!kept) {
        await cache?.put(file, new Response(bytes)).catch(console.warn);
    }
    return bytes;
}

/** Resolves to a response's body. `onBytes` hears the length of each chunk. */
export async function readBody(response, onBytes) {
    const chunks = [];
    const reader = response.body?.getReader();
    for (let read; reader && !(read = await reader.read()).done;) {
        onBytes(read.value.length);
        chunks.push(read.value);
    }
    return new Uint8Array(await new Blob(chunks).arrayBuffer());
}

/** Downloads packs and lays their files out in a folder of the program's file system. */
export async function unpack(FS, packs, folder, onProgress) {
    const total = packs.reduce((sum, pack) => sum + RELEASE.sizes[pack], 0);
    let received = 0;
    await Promise.all(packs.map(async pack => {
        const bytes = await download(pack, length => onProgress((received += length) / total));
        let offset = 0;
        for (const [name, size] of RELEASE.packs[pack]) {
            placeFile(FS, `${folder}/${name}`, bytes.subarray(offset, offset += size));
        }
    }));
}

/** Makes a file, with its folders, that takes the bytes as they are rather than copying them. */
export function placeFile(FS, path, bytes) {
    FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    FS.writeFile(path, bytes, {canOwn: true});
}
