// The small favours that a browser does for a page.

const pngFile = bytes => new File([bytes], 'score.png', {type: 'image/png'});

export function system(send, program) {
    let wantsWakeLock = false;
    let wakeLock;

    // The browser also lets go of the lock whenever the page is hidden.
    function updateWakeLock() {
        wakeLock?.then(lock => lock?.release());
        wakeLock = wantsWakeLock && !document.hidden ? navigator.wakeLock?.request('screen').catch(() => {}) : undefined;
    }
    document.addEventListener('visibilitychange', updateWakeLock);

    // Sound may only start from within a touch, and iOS stops it again after a call or a spell in the background.
    addEventListener('pointerup', () => program.AL.currentCtx?.audioCtx.resume().catch(() => {}));

    return {
        browser: () => navigator,
        setKeepAwake(keepAwake) {
            wantsWakeLock = keepAwake;
            updateWakeLock();
        },
        openURL: url => void open(url, '_blank', 'noopener'),
        setClipboardText: text => void navigator.clipboard?.writeText(text).catch(() => {}),

        canVibrate: () => 'vibrate' in navigator,
        vibrate: milliseconds => void navigator.vibrate?.(milliseconds),

        canSharePictures: () => Boolean(navigator.canShare?.({files: [pngFile('')]})),
        sharePicture(png) {
            navigator.share({files: [pngFile(png)]})
                .then(() => send('shareAnswer', ''), error => send('shareAnswer', error.name));
        },
    };
}
