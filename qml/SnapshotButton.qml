import QtQuick 2.15

// A square button of a snapshot row: an icon over a one-line caption.
MouseArea {
    id: button

    property string text
    property url iconSource: "img/common/white-arrow"
    property real iconScale: 1.0
    property real iconRotation: 0

    width: height

    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: metrics.stripBlockSpacing
        color: colors.background
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - metrics.stripBlockSpacing * 2
        spacing: metrics.marginSmall
        opacity: button.pressed ? 0.5 : 1

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: button.width / 2 * button.iconScale
            height: width
            sourceSize.width: width * 2
            fillMode: Image.PreserveAspectFit
            rotation: button.iconRotation
            source: button.iconSource
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: metrics.fontSizeExtraSmall
            font.pixelSize: metrics.fontSizeSmall
            color: colors.lightText
            text: button.text
        }
    }
}
