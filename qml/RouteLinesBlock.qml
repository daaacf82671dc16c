import QtQuick 2.15
import Orvenna.Components 1.0

// The common face of the send and return blocks: up to four route lines and a trim indicator.
StripBlock {
    id: block

    // Left, centre, right and mono-leg lines: text, shown, lit.
    property var lineTexts: ["", "", "", ""]
    property var linesShown: [true, false, false, false]
    property var linesLit: [false, false, false, false]
    property bool anyRoute: false
    property bool multiChannel: false
    property bool safe: false
    property real trim: 0
    property bool showTrim: false

    shade: 2
    radius: 8
    border.width: safe ? metrics.marginExtraSmall : 0
    border.color: colors.safe

    Column {
        objectName: "routeLines"
        // The whole width, the lines kept to the right, so short routes are not elided.
        anchors {
            left: parent.left
            right: parent.right
            leftMargin: metrics.stripMargin
            rightMargin: metrics.stripMargin
            verticalCenter: parent.verticalCenter
            verticalCenterOffset: block.showTrim ? -(trimIndicator.height + metrics.stripBlockSpacing) : 0
        }

        Repeater {
            model: 4
            Text {
                objectName: "routeLine" + index
                width: parent.width
                visible: block.linesShown[index]
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideMiddle
                maximumLineCount: 1
                // A sender's name a little too wide for the size shows whole in a smaller one.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: metrics.fontSizeSmall
                font.pixelSize: block.multiChannel && block.anyRoute
                                ? metrics.fontSizeSmall + (block.showTrim ? 0 : 2) : metrics.fontSizeMedium
                color: block.linesLit[index] ? colors.lightText : colors.darkText
                text: block.lineTexts[index]
            }
        }
    }

    GainIndicator {
        id: trimIndicator
        objectName: "trimIndicator"
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            margins: metrics.stripMargin
        }
        height: metrics.meterThicknessSmall
        visible: block.showTrim
        value: block.trim
        color: colors.meterBackground
        gapColor: block.currentColor
        indicatorColor: block.anyRoute ? colors.lightText : colors.darkText
    }
}
