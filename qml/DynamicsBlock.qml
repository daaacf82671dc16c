import QtQuick 2.15

// The frame of a strip's dynamics block: the header row over the meters given as children.
StripBlock {
    id: block

    property var dynamicsObject: null
    property string header: ""
    property string headerValue: ""
    property bool processingEnabled: true
    property bool safeEnabled: false
    property int textSize: metrics.fontSizeSmall
    readonly property bool _on: dynamicsObject !== null && dynamicsObject.enabled
    readonly property color textColor: _on ? colors.lightText : (active ? colors.meterBackground : colors.lightGrey)
    readonly property string thresholdIndicatorSource: _on ? "white-arrow"
                                                           : (active ? "meterbackground-arrow" : "lightgrey-arrow")
    // The meters under the header.
    property alias contentComponent: contentArea.sourceComponent

    height: metrics.stripBlockHeightSmall

    // The header row: the safe mark (made only while the safe is on), the header, then its value.
    Loader {
        anchors {
            left: parent.left
            leftMargin: metrics.stripMargin
            verticalCenter: headerText.verticalCenter
        }
        active: block.safeEnabled
        sourceComponent: SafeCircle { objectName: "safeMark" }
    }

    Text {
        id: headerText
        objectName: "headerText"

        readonly property real _spacing: metrics.marginSmall

        anchors {
            top: parent.top
            left: parent.left
            margins: metrics.stripMargin
            leftMargin: metrics.stripMargin + (block.safeEnabled ? metrics.marginMedium + _spacing : 0)
        }
        width: block.width - 2 * metrics.stripMargin - headerValueText.width - _spacing * 2
               - (block.safeEnabled ? metrics.marginMedium : 0)
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: block.textSize
        color: block.textColor
        text: block.header
    }

    Text {
        id: headerValueText
        objectName: "headerValueText"
        anchors.top: headerText.top
        x: headerText.x + headerText.width + headerText._spacing
        textFormat: Text.PlainText
        font.pixelSize: block.textSize
        color: block.textColor
        text: block.headerValue
    }

    Loader {
        id: contentArea
        anchors {
            top: headerText.bottom
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            margins: metrics.stripMargin
        }
    }
}
