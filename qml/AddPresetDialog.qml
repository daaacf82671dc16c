import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import orvenna 1.0
import Tervane.Components 2.0

// Makes a preset of the selected channel under a name and a group.
Dialog {
    id: dialog

    property int presetCreationScope: Preset.ChannelScope
    property bool _newGroup: false
    readonly property string groupName: _newGroup ? groupInput.text : groupBox.currentText
    // A preset needs a name, and so does a group typed for it.
    readonly property bool validInput: !nameInput.blank && !(_newGroup && groupInput.blank)

    function create() {
        if (!validInput)
            return
        presetManager.create(nameInput.text, groupName, "", uiModel.currentSelection, presetCreationScope)
        closeView()
    }

    title: qsTr("Add Preset") + phrase.isTranslatable

    Rectangle {
        objectName: "panel"
        anchors.centerIn: parent
        width: metrics.stripWidth * 4
        height: metrics.stripWidth * 3.3
        radius: metrics.radiusSmall
        color: colors.channelLightBg

        // Takes clicks inside the panel, so that they do not close the dialog.
        MouseArea {
            anchors.fill: parent
        }

        CommonText {
            id: heading

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.margins: metrics.marginLarge
            font.pixelSize: metrics.fontSizeLarge
            text: qsTr("Add New Preset") + phrase.isTranslatable
        }

        Grid {
            anchors.top: heading.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: metrics.marginLarge
            columns: 2
            rowSpacing: metrics.marginLarge
            columnSpacing: metrics.marginMedium
            verticalItemAlignment: Grid.AlignVCenter

            CommonText {
                width: metrics.stripWidth
                font.pixelSize: metrics.fontSizeMedium
                text: qsTr("Name:") + phrase.isTranslatable
            }

            Rectangle {
                width: metrics.stripWidth * 2.5
                height: metrics.controlSizeMedium
                color: colors.background
                radius: metrics.radiusSmall

                InputLabel {
                    id: nameInput

                    objectName: "nameInput"
                    anchors.fill: parent
                    anchors.margins: metrics.marginSmall
                    verticalAlignment: TextInput.AlignVCenter
                    font.pixelSize: metrics.fontSizeMedium
                    color: colors.lightText
                    maximumLength: 12
                    text: qsTr("New Preset") + phrase.isTranslatable
                    Component.onCompleted: {
                        forceActiveFocus()
                        selectAll()
                    }
                }
            }

            CommonText {
                width: metrics.stripWidth
                font.pixelSize: metrics.fontSizeMedium
                text: qsTr("Group:") + phrase.isTranslatable
            }

            Row {
                spacing: metrics.marginMedium

                Controls.ComboBox {
                    id: groupBox

                    objectName: "groupBox"
                    width: metrics.stripWidth * 2
                    height: metrics.controlSizeMedium
                    visible: !dialog._newGroup
                    model: presetGroupsModel
                    textRole: "name"
                    // Group names come from preset files: never as markup.
                    delegate: Controls.ItemDelegate {
                        width: groupBox.width
                        highlighted: groupBox.highlightedIndex === index
                        contentItem: CommonText {
                            font.pixelSize: metrics.fontSizeMedium
                            color: colors.darkText
                            elide: Text.ElideRight
                            verticalAlignment: Text.AlignVCenter
                            text: model.name
                        }
                    }
                    onPressedChanged: {
                        // The list opens again once the on-screen keyboard is gone.
                        if (pressed && Qt.inputMethod.visible) {
                            Qt.inputMethod.hide()
                            popup.open()
                        }
                    }
                }

                Rectangle {
                    width: metrics.stripWidth * 2
                    height: metrics.controlSizeMedium
                    visible: dialog._newGroup
                    color: colors.background
                    radius: metrics.radiusSmall

                    InputLabel {
                        id: groupInput

                        objectName: "groupInput"
                        anchors.fill: parent
                        anchors.margins: metrics.marginSmall
                        verticalAlignment: TextInput.AlignVCenter
                        font.pixelSize: metrics.fontSizeMedium
                        color: colors.lightText
                        maximumLength: 12
                        text: qsTr("New group") + phrase.isTranslatable
                        onVisibleChanged: {
                            if (visible) {
                                forceActiveFocus()
                                selectAll()
                            }
                        }
                    }
                }

                // Twice as wide as high, so that its square is as high as the fields beside it.
                ColorButton {
                    objectName: "newGroupButton"
                    width: metrics.controlSizeMedium * 2
                    height: metrics.controlSizeMedium
                    text: ""
                    iconSource: "img/common/cross"
                    iconRotation: dialog._newGroup ? 0 : 45
                    color: dialog._newGroup ? colors.darkRed : colors.green
                    onClicked: dialog._newGroup = !dialog._newGroup
                }
            }
        }

        Row {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: metrics.marginLarge
            spacing: metrics.marginMedium

            ColorButton {
                objectName: "cancelButton"
                width: metrics.stripWidth
                height: metrics.stripWidth
                text: qsTr("Cancel") + phrase.isTranslatable
                iconSource: "img/common/cross"
                color: colors.darkRed
                onClicked: dialog.closeView()
            }

            ColorButton {
                objectName: "createButton"
                width: metrics.stripWidth
                height: metrics.stripWidth
                text: qsTr("Create") + phrase.isTranslatable
                iconSource: "img/common/checkmark"
                color: colors.darkGreen
                enabled: dialog.validInput
                opacity: enabled ? 1 : 0.5
                onClicked: dialog.create()
            }
        }
    }
}
