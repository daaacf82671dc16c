import QtQuick 2.5
import Tervane.Components 2.0

// A top-bar button with an image above its label.
TopBarItem {
    id: item

    property alias text: label.text
    property alias imageSource: image.source

    Image {
        id: image

        anchors.top: parent.top
        anchors.bottom: label.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: metrics.marginMedium
        anchors.bottomMargin: metrics.marginMedium
        width: height
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
    }

    CommonText {
        id: label

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: metrics.marginMedium
        anchors.bottomMargin: item.bottomMargin + metrics.marginMedium
        // A line for each line of the text; the image above gives way to a second one.
        height: lineHeight * text.split("\n").length
        lineHeightMode: Text.FixedHeight
        lineHeight: metrics.fontSizeSmall * 1.2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: metrics.fontSizeExtraSmall
        elide: Text.ElideRight
    }
}
