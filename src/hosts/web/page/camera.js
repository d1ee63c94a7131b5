// The camera on the back of the phone.

import {canvas as screenCanvas, pageTurn} from './screen.js';

export function camera(send) {
    const video = Object.assign(document.createElement('video'), {muted: true, playsInline: true});
    const frame = document.createElement('canvas');
    let opening; // the stream that is wanted, as a promise
    let shownTime;

    const open = wishes => navigator.mediaDevices.getUserMedia({video: {facingMode: 'environment', ...wishes}});
    const close = stream => stream.getTracks().forEach(track => track.stop());

    function stop() {
        opening?.then(close, () => {});
        opening = undefined;
        video.srcObject = null;
    }

    // iOS pauses a video whose page is hidden.
    document.addEventListener('visibilitychange', () => document.hidden || !opening || video.play().catch(() => {}));

    return {
        isSupported: () => Boolean(navigator.mediaDevices?.getUserMedia),

        // A page has no way to ask but to try.
        requestPermission() {
            open().then(close).then(() => send('cameraAnswer', ''), error => send('cameraAnswer', error.name));
        },

        start(width, height, frameRate) {
            stop();
            Object.assign(frame, {width, height});
            const wanted = opening = open({width, height, frameRate});
            wanted.then(stream => {
                if (wanted === opening) {
                    video.srcObject = stream;
                    video.play().catch(() => {}); // interrupted by the next stop
                }
            }, error => send('cameraAnswer', error.name));
        },
        stop,

        hasNewFrame() {
            const isNew = video.readyState >= video.HAVE_CURRENT_DATA && video.currentTime !== shownTime;
            shownTime = video.currentTime;
            return isNew;
        },

        // The browser turns the picture upright on the page; this lays it back as the sensor lies, to fill the frame.
        uploadFrame() {
            const turn = pageTurn() - 90;
            const {videoWidth, videoHeight} = video;
            const [across, down] = turn % 180 ? [videoHeight, videoWidth] : [videoWidth, videoHeight];
            if (across > 0) {
                const painter = frame.getContext('2d');
                painter.setTransform(new DOMMatrix().translate(frame.width / 2, frame.height / 2).rotate(turn)
                                         .scale(Math.max(frame.width / across, frame.height / down)));
                painter.drawImage(video, -videoWidth / 2, -videoHeight / 2);
            }
            const gl = screenCanvas.getContext('webgl2');
            gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, frame);
        },
    };
}
