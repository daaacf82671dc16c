import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// The recall safes of the selected channel: tapped blocks are left alone by snapshot recalls.
ChannelSubView {
    id: view

    readonly property alias allSafesEnabled: safeControls.allSafesEnabled

    title: qsTr("Channel Safes") + phrase.isTranslatable
    subtitle: channel ? channel.name : ""
    titleColor: colors.safe
    viewMode: ViewMode.FullScreen
    excludedChannelTypes: [Orvenna.StripTypeSolo]

    topBarActions: [
        Action {
            objectName: "fullSafeAction"
            text: view.allSafesEnabled ? qsTr("Full Safe Off") + phrase.isTranslatable
                                       : qsTr("Full Safe On") + phrase.isTranslatable
            iconSource: view.allSafesEnabled ? "img/common/padlock-closed" : "img/common/padlock-open"
            highlightColor: colors.safe
            highlightEnabled: view.allSafesEnabled
            onTriggered: safeControls.enableAllSafes(!view.allSafesEnabled)
        }
    ]

    CommonText {
        id: heading

        objectName: "heading"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: metrics.marginLarge
        height: metrics.stripBlockHeightSmall
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.pixelSize: metrics.fontSizeLarge
        text: qsTr("Tap blocks to toggle Recall Safe for ") + phrase.isTranslatable + (view.channel ? view.channel.name : "")
    }

    Flickable {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: heading.bottom
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: width
        contentHeight: 500

        SafeControls {
            id: safeControls

            objectName: "safeControls"
            // Half a block in, so that the left padlocks stay visible.
            x: metrics.stripWidth / 2
            width: settings.screenWidth
            height: 500
            safeObject: view.channel ? view.channel.safes : null
            socketProperties: view.channel ? view.channel.socketPropertiesScope : null
            inputReceiverObject: view.channel ? view.channel.inputSockets : null
            outputObject: view.channel ? view.channel.output : null
            channelType: view.channel ? view.channel.type : Orvenna.StripTypeEmpty
            isStereo: view.channel !== null && view.channel.isStereo
        }
    }
}
