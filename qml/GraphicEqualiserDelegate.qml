import QtQuick 2.15
import Orvenna.Components 1.0

// One graphic equaliser as a thumbnail: its bands, number, gang, safe, routing and meters.
MouseArea {
    id: delegate

    property var item: null
    property int number: 0
    property bool picked: false
    property bool showSafe: true
    property bool active: false
    property int minHighlightIndex: -1
    property int maxHighlightIndex: -1

    readonly property bool ganged: item !== null && item.belongsToGang
    readonly property bool safe: item !== null && item.safeEnabled
    // The thumbnail paints only with a band range; a range past the last band highlights nothing.
    readonly property bool _hasRange: minHighlightIndex >= 0 && maxHighlightIndex >= 0
    readonly property int _noBand: 1 << 20

    Rectangle {
        anchors.fill: parent
        anchors.margins: metrics.stripBlockSpacing
        radius: metrics.radiusSmall
        color: colors.geqBackground
        border.width: delegate.picked || (delegate.showSafe && delegate.safe) ? 2 : 0
        border.color: delegate.picked ? "white" : colors.safe

        Meter {
            objectName: "inputMeter"
            anchors {
                left: parent.left
                top: parent.top
                bottom: routing.top
                margins: metrics.marginSmall
            }
            width: metrics.meterThicknessSmall
            model: delegate.item ? delegate.item.inputMeter : null
        }

        GEQItem {
            objectName: "thumbnail"
            anchors {
                fill: parent
                leftMargin: metrics.meterThicknessSmall + metrics.marginSmall * 2
                rightMargin: metrics.meterThicknessSmall + metrics.marginSmall * 2
                topMargin: metrics.marginSmall
                bottomMargin: routing.height
            }
            enabled: delegate.item !== null && delegate.item.enabled
            barWidth: 3
            active: delegate.active
            bandColor: delegate.active ? colors.lightText : colors.geqHighlight
            backgroundColor: colors.geqBackground
            activeBackgroundColor: colors.geqBackground
            highlightColor: colors.geqHighlight
            disabledColor: colors.mediumGrey
            bandModel: delegate.item ? delegate.item.bands : null
            highlightMinIndex: delegate._hasRange ? delegate.minHighlightIndex : delegate._noBand
            highlightMaxIndex: delegate._hasRange ? delegate.maxHighlightIndex : delegate._noBand
        }

        Meter {
            objectName: "outputMeter"
            anchors {
                right: parent.right
                top: parent.top
                bottom: routing.top
                margins: metrics.marginSmall
            }
            width: metrics.meterThicknessSmall
            model: delegate.item ? delegate.item.outputMeter : null
        }

        Rectangle {
            objectName: "numberSquare"
            anchors {
                left: parent.left
                top: parent.top
            }
            width: metrics.controlSizeSmall
            height: width
            radius: metrics.radiusSmall
            color: delegate.ganged ? delegate.item.gangColor : "transparent"

            Text {
                anchors.centerIn: parent
                font.pixelSize: metrics.fontSizeSmall
                color: colors.lightText
                text: delegate.number
            }
        }

        Row {
            anchors {
                right: parent.right
                top: parent.top
                margins: metrics.marginSmall
            }
            spacing: metrics.marginSmall

            Image {
                objectName: "linkIcon"
                width: metrics.controlSizeSmall / 2
                height: width
                sourceSize.width: width
                sourceSize.height: height
                visible: delegate.ganged
                source: "img/common/link"
            }

            Image {
                objectName: "safeIcon"
                width: metrics.controlSizeSmall / 2
                height: width
                sourceSize.width: width
                sourceSize.height: height
                visible: delegate.safe
                source: "img/common/padlock-closed"
            }
        }

        GEQRoutingLabel {
            id: routing
            anchors {
                left: parent.left
                right: parent.right
                bottom: parent.bottom
            }
            receiverSocket: delegate.item ? delegate.item.receiverSocket : null
            senderSocket: delegate.item ? delegate.item.senderSocket : null
        }
    }
}
