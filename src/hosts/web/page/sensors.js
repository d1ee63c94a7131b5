// The phone's location and orientation.

export function geolocation(send) {
    const OPTIONS = {enableHighAccuracy: true, maximumAge: 0};
    let watch;

    const sendFix = position => send('fix', position);
    const sendError = error => send('locationError', error.code);

    navigator.permissions?.query({name: 'geolocation'}).then(status => {
        status.onchange = () => send('locationPermission', status.state);
        status.onchange();
    }, () => {});

    return {
        isSupported: () => 'geolocation' in navigator,
        // A page has no way to ask but to try.
        requestPermission: () => navigator.geolocation.getCurrentPosition(sendFix, sendError, OPTIONS),
        start() {
            watch ??= navigator.geolocation.watchPosition(sendFix, sendError, OPTIONS);
        },
        stop() {
            navigator.geolocation.clearWatch(watch);
            watch = undefined;
        },
    };
}

export function orientation(send) {
    const TYPES = ['deviceorientation', 'deviceorientationabsolute'];
    const sendReading = event => send('orientation', event);

    // iOS gives no readings before the visitor has agreed, and asks only from within a touch.
    addEventListener('pointerup', function ask() {
        const answer = globalThis.DeviceOrientationEvent?.requestPermission?.() ?? Promise.resolve();
        answer.then(() => removeEventListener('pointerup', ask), () => {});
    });

    return {
        isSupported: () => 'DeviceOrientationEvent' in globalThis,
        start: () => TYPES.forEach(type => addEventListener(type, sendReading)),
        stop: () => TYPES.forEach(type => removeEventListener(type, sendReading)),
    };
}
