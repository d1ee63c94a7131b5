// The canvas, its frames, the finger, the back action and the page's visibility.

const main = document.querySelector('main');
export const canvas = document.querySelector('#screen');

const WINDOW_SHAPE = 9 / 16; // of the app in a window that is wider than tall

/** How far the browser has turned the page against the phone, in degrees. */
export function pageTurn() {
    const isHandHeld = matchMedia('(pointer: coarse)').matches;
    return isHandHeld ? window.orientation ?? screen.orientation?.angle ?? 0 : 0;
}

/** Turns the page back, and answers the canvas's size in CSS pixels and their size in device pixels. */
function fit() {
    const turn = pageTurn();
    const [across, height] = turn % 180 ? [innerHeight, innerWidth] : [innerWidth, innerHeight];
    const width = across < height ? across : Math.round(height * WINDOW_SHAPE);
    main.style.cssText = `width: ${width}px; height: ${height}px; --turn: ${-turn}deg`;
    return {width, height, pixelRatio: devicePixelRatio};
}

function followFinger(send) {
    for (const type of ['pointerdown', 'pointermove', 'pointerup', 'pointercancel']) {
        canvas.addEventListener(type, event => {
            if (event.isPrimary && event.button <= 0) {
                if (type === 'pointerdown') {
                    canvas.setPointerCapture(event.pointerId);
                }
                send(type, {x: event.offsetX / canvas.clientWidth, y: event.offsetY / canvas.clientHeight});
            }
        });
    }
    canvas.addEventListener('contextmenu', event => event.preventDefault());
}

// The app lives one history entry ahead of its page, so that going back arrives here instead of leaving.
// Browsers skip an entry that was added before the first touch.
function followBackAction(send) {
    canvas.addEventListener('pointerup', () => history.state?.inApp || history.pushState({inApp: true}, ''));
    addEventListener('popstate', event => {
        if (!event.state?.inApp) {
            history.forward();
            send('back');
        }
    });
}

export function display(send) {
    followFinger(send);
    followBackAction(send);
    addEventListener('resize', () => send('resize'));
    addEventListener('orientationchange', () => send('resize'));
    document.addEventListener('visibilitychange', () => send('visibility', !document.hidden));
    canvas.addEventListener('webglcontextlost', event => {
        event.preventDefault(); // or the browser would not give a new one
        send('contextLost');
    });
    canvas.addEventListener('webglcontextrestored', () => send('contextRestored'));

    requestAnimationFrame(function refresh() {
        requestAnimationFrame(refresh);
        send('refresh');
    });

    return {fit};
}
