import QtQuick 2.15
import Orvenna.Extensions 1.0

// The "Extensions" view: every loaded UI plug-in; a click opens the plug-in's own view.
Rectangle {
    id: extensionMenu

    property string title: "Extensions"
    // The view stack the menu opens plug-in views on.
    property var viewStack: null

    color: "#202020"

    Column {
        anchors.fill: parent
        spacing: 8

        Row {
            spacing: 8

            Image {
                width: 32
                height: 32
                source: "img/mainmenu/remotes"
            }

            Text {
                text: "Available Extensions"
                color: "white"
                font.pixelSize: 20
            }
        }

        ListView {
            objectName: "extensionList"
            width: parent.width
            height: parent.height - 48
            spacing: 4
            model: PluginListModel {}

            delegate: ExtensionDelegate {
                width: ListView.view.width
                name: pluginName
                description: pluginDescription
                icon: pluginIconUrl
                iconColor: pluginColor
                enabled: pluginProvidesView

                onClicked: {
                    if (pluginProvidesView && extensionMenu.viewStack)
                        extensionMenu.viewStack.openView(pluginViewUrl, pluginViewHeader,
                                                         { "pluginModel": pluginModel, "titleColor": pluginColor },
                                                         false)
                }
            }
        }
    }
}
