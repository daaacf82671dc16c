.pragma library

// Fader-curve steps per rotary step of a send level: finer within 0.3 dB of 0 dB.
function factor(level) {
    return Math.abs(level) <= 0.3 ? 1.0 : 2.0
}
