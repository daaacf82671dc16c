import QtQuick 2.5

// A button of the top bar: a coloured face above the stripe, with separators at both edges.
MouseArea {
    id: item

    property color bgColor: colors.menuButtonOff
    property color pressedBgColor: Qt.darker(bgColor, 1.5)
    property color highlightColor: colors.transparent
    property color pressedHighlightColor: Qt.darker(highlightColor, 1.5)
    property bool highlightEnabled: false
    property int bottomMargin: 4
    property bool active: true

    enabled: active

    Rectangle {
        id: face

        objectName: "topBarItemFace"
        anchors.fill: parent
        anchors.bottomMargin: item.bottomMargin
        color: {
            if (!item.active)
                return colors.mediumGrey
            if (item.highlightEnabled)
                return item.pressed ? item.pressedHighlightColor : item.highlightColor
            return item.pressed ? item.pressedBgColor : item.bgColor
        }
    }

    Rectangle {
        width: metrics.marginExtraSmall
        height: face.height
        x: -width / 2
        color: colors.background
    }

    Rectangle {
        width: metrics.marginExtraSmall
        height: face.height
        x: item.width - width / 2
        color: colors.background
    }
}
