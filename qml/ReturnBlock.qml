import QtQuick 2.15
import orvenna 1.0

// What a return is fed from: the senders routed to its left, centre and right sockets.
RouteLinesBlock {
    id: block

    property var channel: null
    property var leftSocket: null
    property var rightSocket: null
    property var centerSocket: null
    readonly property bool leftRouted: leftSocket !== null && leftSocket.isRouted
    readonly property bool rightRouted: rightSocket !== null && rightSocket.isRouted
    readonly property bool centerRouted: centerSocket !== null && centerSocket.isRouted
    readonly property bool isRouted: leftRouted || rightRouted || centerRouted
    readonly property int _mode: channel ? channel.stereoMode : Channel.Mono

    function _line(prefix, socket, routed) {
        return prefix + (routed ? socket.senderSocket.fullName : qsTr("Not Set") + phrase.isTranslatable)
    }

    showTrim: trim !== 0
    anyRoute: isRouted
    multiChannel: _mode !== Channel.Mono
    lineTexts: {
        if (!channel)
            return ["", "", "", ""]
        const prefixed = _mode !== Channel.Mono && leftRouted
        return [_line(prefixed ? "L: " : "", leftSocket, leftRouted), _line("C: ", centerSocket, centerRouted),
                _line("R: ", rightSocket, rightRouted), _line("M: ", centerSocket, centerRouted)]
    }
    linesShown: [true, _mode === Channel.LCR && isRouted, _mode !== Channel.Mono && isRouted,
                 _mode === Channel.LRM && isRouted]
    linesLit: [leftRouted, centerRouted, rightRouted, centerRouted]
}
