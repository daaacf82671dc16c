import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// The keyboard's shortcuts, written over a picture of the keyboard.
View {
    id: root

    readonly property string ctrl: KeyboardHelpModel.ctrlModifierName
    readonly property real yScale: (height - (settings.screenHeight - metrics.macroBarHeight - metrics.stripMargin
                                              - metrics.outputBlockHeight)) / 2
    readonly property var shortcuts: [
        { x: 190, y: 120,
          keys: qsTr("1,2,3:") + phrase.isTranslatable,
          action: qsTr("Change Screen/ Bank") + phrase.isTranslatable },
        { x: 300, y: 70,
          keys: qsTr("F2:") + phrase.isTranslatable,
          action: qsTr("Lock console") + phrase.isTranslatable },
        { x: 500, y: 55,
          keys: ctrl + qsTr(" + number:") + phrase.isTranslatable,
          action: qsTr("Change Snapshot") + phrase.isTranslatable },
        { x: 750, y: 100,
          keys: qsTr("0:") + phrase.isTranslatable,
          action: qsTr("Toggle Spill Set") + phrase.isTranslatable },
        { x: 950, y: 80,
          keys: qsTr("backspace:") + phrase.isTranslatable,
          action: qsTr("Toggle Control Strip") + phrase.isTranslatable },
        { x: 950, y: 195,
          keys: ctrl + " + O:",
          action: qsTr("Load Session") + phrase.isTranslatable },
        { x: 950, y: 330,
          keys: qsTr("shift:") + phrase.isTranslatable,
          action: qsTr("Boost mouse scroll speed") + phrase.isTranslatable },
        { x: 900, y: 430,
          keys: qsTr("Up/ Down:") + phrase.isTranslatable,
          action: qsTr("Change Bank Layer") + phrase.isTranslatable },
        { x: 600, y: 460,
          keys: "(" + ctrl + " +) " + qsTr("Left/Right:") + phrase.isTranslatable,
          action: qsTr("Change Channel Selection \n(Change Snapshot)") + phrase.isTranslatable },
        { x: 530, y: 385,
          keys: qsTr("Space:") + phrase.isTranslatable,
          action: qsTr("Toggle Overview") + phrase.isTranslatable },
        { x: 690, y: 405,
          keys: qsTr("M:") + phrase.isTranslatable,
          action: qsTr("Toggle Mute") + phrase.isTranslatable },
        { x: 300, y: 460,
          keys: ctrl + " + N:",
          action: qsTr("New Session") + phrase.isTranslatable },
        { x: 190, y: 320,
          keys: ctrl + qsTr(" + (shift) + S:") + phrase.isTranslatable,
          action: qsTr("Save Session (As)") + phrase.isTranslatable },
        { x: 190, y: 200,
          keys: qsTr("esc:") + phrase.isTranslatable,
          action: qsTr("Close View") + phrase.isTranslatable }
    ]

    title: qsTr("Keyboard Shortcuts") + phrase.isTranslatable
    titleColor: colors.darkGreen

    Image {
        objectName: "keyboardLayout"
        anchors.centerIn: parent
        source: "img/help/keyboard_layout.png"
        scale: 0.8
    }

    Repeater {
        model: root.shortcuts

        Item {
            objectName: "shortcut " + index
            x: modelData.x
            y: modelData.y + root.yScale

            CommonText {
                text: modelData.keys
            }

            CommonText {
                y: 15
                font.bold: true
                font.pixelSize: metrics.fontSizeSmall + 1
                text: modelData.action
            }
        }
    }
}
