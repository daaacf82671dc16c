import QtQuick 2.5
import QtQuick.Controls 1.4
import Tervane.Components 2.0

// The view of a core plug-in without a UI plug-in: one switch that enables or disables it.
View {
    id: simplePlugin

    property var pluginModel: null

    title: qsTr("Plugin Settings") + phrase.isTranslatable
    titleColor: "white"

    Button {
        id: enableButton

        objectName: "pluginEnabledButton"
        anchors.centerIn: parent
        checkable: true
        enabled: simplePlugin.pluginModel !== null
        checked: simplePlugin.pluginModel !== null && simplePlugin.pluginModel.enabled
        text: (checked ? qsTr("Plugin Enabled") : qsTr("Plugin Disabled")) + phrase.isTranslatable

        onClicked: {
            simplePlugin.pluginModel.enabled = !simplePlugin.pluginModel.enabled
            checked = Qt.binding(function() {
                return simplePlugin.pluginModel !== null && simplePlugin.pluginModel.enabled
            })
        }
    }
}
