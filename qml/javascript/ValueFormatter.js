.pragma library

// Values as texts. Frequencies, gains and times carry their unit as a small rich-text suffix.

function _unit(text) {
    return "<font size=\"2\">" + text + "</font>"
}

function formatFrequency(f) {
    var hz = Number(f)
    if (hz < 1000)
        return hz.toFixed(0) + _unit(" Hz")
    if (hz < 10000)
        return (hz / 1000).toFixed(2) + _unit(" kHz")
    if (hz < 1000000)
        return (hz / 1000).toFixed(1) + _unit(" kHz")
    return (hz / 1000000).toFixed(2) + _unit(" MHz")
}

function formatGain(value) {
    return Number(value).toFixed(1) + _unit(" dB")
}

// The value is in seconds.
function formatMilliseconds(value) {
    var seconds = Number(value)
    if (seconds < 0.01)
        return (seconds * 1000).toFixed(2) + _unit(" ms")
    if (seconds < 0.1)
        return (seconds * 1000).toFixed(1) + _unit(" ms")
    if (seconds < 1)
        return (seconds * 1000).toFixed(0) + _unit(" ms")
    return seconds.toFixed(0) + _unit(" s")
}

// Plain text, in powers of 1000.
function formatSize(bytes) {
    var size = Number(bytes)
    if (size < 1000)
        return size + "B"
    if (size < 1000000)
        return (size / 1000).toFixed(2) + " kB"
    if (size < 1000000000)
        return (size / 1000000).toFixed(2) + " MB"
    if (size < 1000000000000)
        return (size / 1000000000).toFixed(2) + " GB"
    return (size / 1000000000000).toFixed(2) + " TB"
}
