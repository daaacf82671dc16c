.pragma library
.import orvenna 1.0 as Orvenna

// Icons, colours, kinds and panels of the effect types and groups.

var Effect = Orvenna.Effect

function isReverb(type) {
    return type >= Effect.Reverb_LargeHall && type <= Effect.Reverb_KickAmbience
}

function isChorus(type) {
    return type === Effect.Chorus_Guitar || type === Effect.Chorus_Piano || type === Effect.Chorus_Vocal
}

function isDelay(type) {
    return type === Effect.Delay_StereoDelay || type === Effect.Delay_DiffuseDelay
        || type === Effect.Delay_StudioDelay
}

// The types that take one of the console's few delay-type effect modules.
function isSharcDelayModule(type) {
    return isDelay(type) || isChorus(type) || type === Effect.Flanger || type === Effect.TenTapDelay
}

function groupForType(type) {
    if (isReverb(type))
        return Effect.Group_Reverb
    if (isDelay(type) || type === Effect.TenTapDelay)
        return Effect.Group_Delay
    if (isChorus(type))
        return Effect.Group_Chorus
    switch (type) {
    case Effect.Enhancer: return Effect.Group_Enhancer
    case Effect.Flanger: return Effect.Group_Flanger
    case Effect.Phaser: return Effect.Group_Phaser
    case Effect.StereoThicken: return Effect.Group_StereoThicken
    default: return Effect.Group_None
    }
}

function iconForGroup(group) {
    switch (group) {
    case Effect.Group_None: return "img/mainmenu/power"
    case Effect.Group_Reverb: return "img/fx/reverb"
    case Effect.Group_Delay: return "img/fx/delay"
    case Effect.Group_Flanger: return "img/fx/flanger"
    case Effect.Group_Phaser: return "img/fx/phaser"
    case Effect.Group_StereoThicken: return "img/fx/stereothicken"
    case Effect.Group_Chorus: return "img/fx/chorus"
    default: return "img/mainmenu/fx"
    }
}

function iconForType(type) {
    if (type === Effect.None)
        return "img/mainmenu/power"
    if (isReverb(type))
        return "img/fx/reverb"
    if (isDelay(type) || type === Effect.TenTapDelay)
        return "img/fx/delay"
    if (isChorus(type))
        return "img/fx/chorus"
    switch (type) {
    case Effect.StereoThicken: return "img/fx/stereothicken"
    case Effect.Phaser: return "img/fx/phaser"
    case Effect.Flanger: return "img/fx/flanger"
    default: return "img/mainmenu/fx"
    }
}

function colorForType(colors, type) {
    if (isReverb(type))
        return colors.reverbView
    if (isDelay(type))
        return colors.delayView
    if (type === Effect.Enhancer)
        return colors.enhancerView
    if (isChorus(type) || type === Effect.StereoThicken)
        return colors.chorusView
    return colors.fxMenu
}

// The parameter panel of a type; "" for none.
function effectViewForType(type) {
    if (isReverb(type))
        return "FXReverbView.qml"
    if (isDelay(type))
        return "FXDelayView.qml"
    if (isChorus(type))
        return "FXChorusView.qml"
    switch (type) {
    case Effect.Enhancer: return "FXEnhancerView.qml"
    case Effect.StereoThicken: return "FXStereoThickenView.qml"
    case Effect.Flanger: return "FXFlangerView.qml"
    case Effect.Phaser: return "FXPhaserView.qml"
    case Effect.TenTapDelay: return "FXTenTapDelayView.qml"
    default: return ""
    }
}

// A delay turned by a rotary: absolute steps at no delay, else 5 % per unit of change.
function turnedDelay(delay, change) {
    return delay === 0 ? change / 100 : delay + delay * 0.05 * change
}

// The delay in the unit the panel shows (speed of sound 340.3 m/s).
function delayText(delay, unit, sampleRate) {
    switch (unit) {
    case Orvenna.DelayFx.Unit_BPM:
        return delay > 0 ? Math.round(60 / delay) + "BPM" : "-BPM"
    case Orvenna.DelayFx.Unit_Samples:
        return String(Math.round(delay * sampleRate))
    case Orvenna.DelayFx.Unit_Metres:
        return (delay * 340.3).toFixed(1) + "m"
    case Orvenna.DelayFx.Unit_Feet:
        return (delay * 340.3 / 0.3048).toFixed(1) + "'"
    default:
        return delay < 1 ? Math.round(delay * 1000) + "ms" : delay.toFixed(2) + "s"
    }
}

// The unit a parameter's slider shows its value in: the one its rotary shows.
function unitForParameter(parameter) {
    switch (parameter) {
    case "feedback":
    case "dryWetMix":
    case "modulationDepth":
    case "leftModulationDepth":
    case "width":
    case "highDrive":
    case "highBoost":
    case "midDrive":
    case "lowDrive":
    case "offset":
    case "spread":
        return Orvenna.Unit.Percent
    case "modulationRate":
    case "leftModulationRate":
    case "lowFrequency":
    case "damping":
        return Orvenna.Unit.Frequency
    case "preDelay":
    case "delay":
        return Orvenna.Unit.Time
    case "ramp":
        return Orvenna.Unit.Decibel
    default:
        return Orvenna.Unit.None
    }
}
