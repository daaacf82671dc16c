import QtQuick 2.15

// A frame around safed blocks.
Rectangle {
    color: "transparent"
    radius: metrics.stripMargin
    border.width: metrics.marginExtraSmall
    border.color: colors.safe

    BorderImage {
        anchors.fill: parent
        source: "img/common/corners"
        border.left: 8
        border.top: 8
        border.right: 8
        border.bottom: 8
    }
}
