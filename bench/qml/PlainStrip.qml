import QtQuick 2.15

// A channel strip as plain blocks bound to the channel's name, fader gain, mute and first EQ band gain.
Column {
    id: strip

    property var channel: null
    readonly property var _band: channel && channel.eq ? channel.eq.bands.at(0) : null

    spacing: 2

    PlainBlock {
        width: strip.width
        height: strip.height * 0.1
        text: strip.channel ? strip.channel.name : ""
    }

    PlainBlock {
        width: strip.width
        height: strip.height * 0.3
        text: strip._band ? strip._band.gain.toFixed(1) : ""
    }

    PlainBlock {
        width: strip.width
        height: strip.height * 0.1
        color: strip.channel && strip.channel.muteEnabled ? "red" : "#303030"
        text: "Mute"
    }

    PlainBlock {
        width: strip.width
        height: strip.height * 0.4
        text: strip.channel ? strip.channel.faderGain.toFixed(1) : ""
    }
}
