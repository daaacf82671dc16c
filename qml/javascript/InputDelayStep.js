.pragma library

// The change of an input delay (seconds) for one rotary step: a millisecond from about 10 ms up, one
// sample (20 us) below it; at 10 ms itself up by a millisecond and down by a sample.
function delayStep(delay, change) {
    if (delay >= 0.01001)
        return change * 0.001
    if (delay <= 0.00999)
        return change * 0.00002
    return change > 0 ? change * 0.001 : change * 0.00002
}
