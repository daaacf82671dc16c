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
    default property alias content: contentArea.data

    height: metrics.stripBlockHeightSmall

    Row {
        id: headerRow
        anchors {
            top: parent.top
            left: parent.left
            right: parent.right
            margins: metrics.stripMargin
        }
        spacing: metrics.marginSmall

        SafeCircle {
            anchors.verticalCenter: parent.verticalCenter
            visible: block.safeEnabled
        }

        Text {
            objectName: "headerText"
            width: headerRow.width - headerValueText.width - headerRow.spacing * 2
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
            textFormat: Text.PlainText
            font.pixelSize: block.textSize
            color: block.textColor
            text: block.headerValue
        }
    }

    Item {
        id: contentArea
        anchors {
            top: headerRow.bottom
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            margins: metrics.stripMargin
        }
    }
}
