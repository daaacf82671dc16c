import QtQuick 2.15
import "javascript/ValueFormatter.js" as ValueFormatter

// Attack, hold and release side by side, each as wide as its share of the total time.
Rectangle {
    id: graph

    property real attackTime: 2
    property real holdTime: 60
    property real releaseTime: 150
    property color graphColor: colors.dyn2View
    property real graphHeight: 48

    readonly property real _total: attackTime + holdTime + releaseTime
    readonly property real _width: width - 8

    function _shapeWidth(time) {
        return Math.max(3, _total > 0 ? time / _total * _width : 0)
    }

    color: colors.background
    onGraphColorChanged: {
        attackShape.requestPaint()
        releaseShape.requestPaint()
    }

    Item {
        anchors.fill: parent
        anchors.margins: 4

        Canvas {
            id: attackShape
            objectName: "attackShape"
            anchors.verticalCenter: parent.verticalCenter
            width: graph._shapeWidth(graph.attackTime)
            height: graph.graphHeight
            onWidthChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.fillStyle = graph.graphColor
                ctx.beginPath()
                ctx.moveTo(0, height)
                ctx.lineTo(width, 0)
                ctx.lineTo(width, height)
                ctx.closePath()
                ctx.fill()
            }
        }

        Rectangle {
            id: holdShape
            objectName: "holdShape"
            anchors.left: attackShape.right
            anchors.verticalCenter: parent.verticalCenter
            width: graph._shapeWidth(graph.holdTime)
            height: graph.graphHeight
            color: graph.graphColor
        }

        Canvas {
            id: releaseShape
            objectName: "releaseShape"
            anchors.left: holdShape.right
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: graph.graphHeight
            onWidthChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.fillStyle = graph.graphColor
                ctx.beginPath()
                ctx.moveTo(0, 0)
                ctx.lineTo(width, height)
                ctx.lineTo(0, height)
                ctx.closePath()
                ctx.fill()
            }
        }

        TimeLabel {
            objectName: "attackLabel"
            shape: attackShape
            text: ValueFormatter.formatMilliseconds(graph.attackTime)
        }
        TimeLabel {
            objectName: "holdLabel"
            shape: holdShape
            text: ValueFormatter.formatMilliseconds(graph.holdTime)
        }
        TimeLabel {
            objectName: "releaseLabel"
            shape: releaseShape
            text: ValueFormatter.formatMilliseconds(graph.releaseTime)
        }
    }

    component TimeLabel: Text {
        property Item shape

        x: shape ? shape.x + (shape.width - width) / 2 : 0
        y: shape ? shape.y + shape.height + 2 : 0
        textFormat: Text.StyledText
        color: "white"
        font.pixelSize: 12
    }
}
