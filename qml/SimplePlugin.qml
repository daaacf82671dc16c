import QtQuick 2.15
import QtQuick.Controls 1.4

// The view of a core plug-in without a UI plug-in: one switch that enables or disables it.
Rectangle {
    id: simplePlugin

    property string title: "Plugin Settings"
    property var pluginModel: null
    property color titleColor: "white"

    color: "#202020"

    Button {
        id: enableButton

        objectName: "pluginEnabledButton"
        anchors.centerIn: parent
        checkable: true
        enabled: simplePlugin.pluginModel !== null
        checked: simplePlugin.pluginModel !== null && simplePlugin.pluginModel.enabled
        text: "Plugin " + (checked ? "Enabled" : "Disabled")

        onClicked: {
            simplePlugin.pluginModel.enabled = !simplePlugin.pluginModel.enabled
            checked = Qt.binding(function() {
                return simplePlugin.pluginModel !== null && simplePlugin.pluginModel.enabled
            })
        }
    }
}
