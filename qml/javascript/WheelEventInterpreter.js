.pragma library

// Wheel events as steps: one notch is one step whatever angle the device reports; devices with
// pixel deltas give a tenth of a step per pixel. Shift makes every step ten.

function bound(min, value, max) {
    return Math.max(min, Math.min(value, max))
}

function _multiplier(wheel) {
    return (wheel.modifiers & Qt.ShiftModifier) ? 10 : 1
}

function xDelta(wheel) {
    if (wheel.pixelDelta.x !== 0)
        return wheel.pixelDelta.x / 10 * _multiplier(wheel)
    if (wheel.angleDelta.x !== 0)
        return bound(-1, wheel.angleDelta.x, 1) * _multiplier(wheel)
    return 0
}

function yDelta(wheel) {
    if (wheel.pixelDelta.y !== 0)
        return wheel.pixelDelta.y / 10 * _multiplier(wheel)
    if (wheel.angleDelta.y !== 0)
        return bound(-1, wheel.angleDelta.y, 1) * _multiplier(wheel)
    // Alt turns the wheel into a horizontal one on Windows.
    if (wheel.modifiers & Qt.AltModifier)
        return xDelta(wheel)
    return 0
}
