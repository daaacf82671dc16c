.pragma library

// Icons and texts of a channel's stereo mode; unknown modes show as mono.
var _modes = [
    {icon: "img/channelsetup/mono", text: "Mono"},
    {icon: "img/channelsetup/stereo", text: "Stereo"},
    {icon: "img/channelsetup/lcr", text: "LCR"},
    {icon: "img/channelsetup/lrm", text: "LRM"}
]

function _mode(stereoMode) {
    return _modes[stereoMode] || _modes[0]
}

function stereoModeIcon(stereoMode) {
    return _mode(stereoMode).icon
}

function stereoModeText(stereoMode) {
    return _mode(stereoMode).text
}
