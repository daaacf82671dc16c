import QtQuick 2.5
import Orvenna.Extensions 1.0
import Tervane.Components 2.0

// The "Extensions" view: every loaded UI plug-in; a click opens the plug-in's own view.
View {
    id: extensionMenu

    title: qsTr("Extensions") + phrase.isTranslatable
    titleColor: colors.extensionsMenu

    Column {
        anchors.fill: parent
        anchors.margins: metrics.stripMargin
        spacing: metrics.marginMedium

        Row {
            id: heading

            spacing: metrics.marginMedium

            Image {
                width: metrics.controlSizeSmall
                height: width
                sourceSize.width: width
                sourceSize.height: height
                source: "img/mainmenu/remotes"
            }

            CommonText {
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: metrics.fontSizeLarge
                text: qsTr("Available Extensions") + phrase.isTranslatable
            }
        }

        ListView {
            objectName: "extensionList"
            width: parent.width
            height: parent.height - heading.height - parent.spacing
            spacing: metrics.marginSmall
            clip: true
            model: PluginListModel {}

            delegate: ExtensionDelegate {
                width: ListView.view.width
                name: pluginName
                description: pluginDescription
                icon: pluginIconUrl
                iconColor: pluginColor
                enabled: pluginProvidesView

                onClicked: {
                    if (pluginProvidesView)
                        viewStack.openView(pluginViewUrl, pluginViewHeader,
                                           { "pluginModel": pluginModel, "titleColor": pluginColor }, false)
                }
            }
        }
    }
}
