// Keeps a folder of the program's file system in localStorage: the one store that a page writes at once, so
// that what was saved outlives a tab that is killed the next instant.

import {placeFile} from './downloads.js';

const PREFIX = 'quillmont:';
const NO_SPACE = 51; // ENOSPC, as the program's C library numbers it

const toText = bytes => Array.from(bytes, byte => String.fromCharCode(byte)).join('');
const toBytes = text => Uint8Array.from(text, character => character.charCodeAt(0));

/**
 * Restores the folder, and from then on copies each file at the moment when it is renamed into place, which is
 * how the program writes whatever it stores. A file that cannot be kept fails to be renamed.
 */
export function keepFolder(FS, folder) {
    FS.mkdirTree(folder);
    let keys;
    try {
        keys = Object.keys(localStorage);
    } catch (error) {
        return console.warn('The browser keeps nothing for this page', error);
    }
    for (const key of keys.filter(key => key.startsWith(`${PREFIX}${folder}/`))) {
        placeFile(FS, key.slice(PREFIX.length), toBytes(localStorage.getItem(key)));
    }

    const {rename, unlink} = FS;
    FS.rename = (from, to) => {
        if (to.startsWith(`${folder}/`)) {
            const content = toText(FS.readFile(from));
            try {
                localStorage.setItem(PREFIX + to, content);
            } catch {
                throw new FS.ErrnoError(NO_SPACE);
            }
        }
        rename(from, to);
        localStorage.removeItem(PREFIX + from);
    };
    FS.unlink = path => {
        const resolved = FS.lookupPath(path).path;
        unlink(path);
        localStorage.removeItem(PREFIX + resolved);
    };
}
