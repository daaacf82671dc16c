import QtQuick 2.15
import orvenna 1.0

// Where a send goes: the receivers routed from its left, centre and right sockets.
RouteLinesBlock {
    id: block

    property var channel: null
    property var leftSocket: null
    property var rightSocket: null
    property var centerSocket: null
    readonly property int leftSenderCount: leftRoutes.count
    readonly property int rightSenderCount: rightRoutes.count
    readonly property int centerSenderCount: centerRoutes.count
    readonly property int totalSenders: leftSenderCount + rightSenderCount + centerSenderCount
    readonly property int _mode: channel ? channel.stereoMode : Channel.Mono

    // "Not Set", the one route's name or the number of routes, after the prefix.
    function _line(prefix, routes) {
        if (routes.count === 0)
            return prefix + qsTr("Not Set") + phrase.isTranslatable
        if (routes.count === 1)
            return prefix + routes.itemAt(0).fullName
        return prefix + qsTr("%1 Routes").arg(routes.count) + phrase.isTranslatable
    }

    showTrim: Math.abs(trim) > 0.1
    anyRoute: totalSenders > 0
    multiChannel: _mode !== Channel.Mono
    lineTexts: {
        if (!channel)
            return ["", "", "", ""]
        const prefixed = _mode !== Channel.Mono && anyRoute
        return [_line(prefixed ? "L: " : "", leftRoutes), _line("C: ", centerRoutes), _line("R: ", rightRoutes),
                _line("M: ", centerRoutes)]
    }
    linesShown: [true, _mode === Channel.LCR && anyRoute, _mode !== Channel.Mono && anyRoute,
                 _mode === Channel.LRM && anyRoute]
    linesLit: [leftSenderCount > 0, centerSenderCount > 0, rightSenderCount > 0, centerSenderCount > 0]

    RouteModel {
        id: leftRoutes
        socketStore: socketStorage
        senderSocket: block.leftSocket
    }

    RouteModel {
        id: rightRoutes
        socketStore: socketStorage
        senderSocket: block.rightSocket
    }

    RouteModel {
        id: centerRoutes
        socketStore: socketStorage
        senderSocket: block.centerSocket
    }
}
