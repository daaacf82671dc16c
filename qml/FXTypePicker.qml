import QtQuick 2.15
import orvenna 1.0
import Orvenna.FX 1.0
import Tervane.Components 2.0
import "javascript/EffectFunctions.js" as EffectFunctions

// Picks an effect type for a slot: first the groups, then the types of a group with several.
Dialog {
    id: picker

    property var effectObject: null
    // The group whose types are shown; -1 while the groups are shown.
    property int openGroup: -1

    signal effectTypePicked(int type)

    readonly property int _currentType: effectObject ? effectObject.type : Effect.None
    readonly property int _currentGroup: EffectFunctions.groupForType(_currentType)
    readonly property int _freeDelayModules: consoleLimitMonitor.freeSharcDelayCount
    readonly property var groups: [
        {name: qsTr("None") + phrase.isTranslatable, group: Effect.Group_None, type: Effect.None},
        {name: qsTr("Reverb...") + phrase.isTranslatable, group: Effect.Group_Reverb, type: -1},
        {name: qsTr("Delay...") + phrase.isTranslatable, group: Effect.Group_Delay, type: -1},
        {name: qsTr("Enhancer") + phrase.isTranslatable, group: Effect.Group_Enhancer, type: Effect.Enhancer},
        {name: qsTr("Chorus...") + phrase.isTranslatable, group: Effect.Group_Chorus, type: -1},
        {name: qsTr("Flanger") + phrase.isTranslatable, group: Effect.Group_Flanger, type: Effect.Flanger},
        {name: qsTr("Stereo Thicken") + phrase.isTranslatable, group: Effect.Group_StereoThicken,
         type: Effect.StereoThicken}
    ]
    property alias groupGrid: groupGrid
    property alias typeGrid: typeGrid

    title: qsTr("Select Effect") + phrase.isTranslatable

    // Swapping one delay-module type for another needs no new module.
    function typeAvailable(type) {
        return !EffectFunctions.isSharcDelayModule(type) || _freeDelayModules > 0
            || EffectFunctions.isSharcDelayModule(_currentType)
    }

    function openTypeList(group) {
        typeModel.setEffectGroupFilter(group)
        openGroup = group
        typeGrid.positionViewAtBeginning()
    }

    FilteredEffectTypeModel {
        id: typeModel
    }

    // The picker hides the rack behind it, and a click on its panel is not one beside it.
    Rectangle {
        objectName: "pickerPanel"
        anchors.fill: parent
        color: colors.background

        MouseArea {
            anchors.fill: parent
        }
    }

    Text {
        id: heading
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.margins: metrics.marginLarge
        text: picker.title
        color: colors.lightText
        font.pixelSize: metrics.fontSizeLarge
    }

    component Choice: FXTypePickerItem {
        width: GridView.view.cellWidth
        height: GridView.view.cellHeight
        color: colors.fxMenu
        iconWidth: width / 2
    }

    // Rows beyond the height shown scroll up under the heading, by wheel or drag.
    component ChoiceGrid: GridView {
        width: parent.width - 2 * metrics.marginLarge
        x: metrics.marginLarge
        interactive: contentHeight > height
        clip: interactive
        boundsBehavior: Flickable.StopAtBounds
        cellWidth: width / 6
        cellHeight: cellWidth * 1.4
    }

    ChoiceGrid {
        id: groupGrid
        objectName: "groupGrid"
        anchors.top: heading.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: metrics.marginLarge
        visible: picker.openGroup < 0
        model: picker.groups

        delegate: Choice {
            readonly property bool limited: modelData.type >= 0 && EffectFunctions.isSharcDelayModule(modelData.type)

            hueOffset: index * 0.03
            name: modelData.name
            iconSource: EffectFunctions.iconForGroup(modelData.group)
            selected: modelData.group === picker._currentGroup
            enabled: picker.typeAvailable(modelData.type)
            allocationsLeft: limited ? picker._freeDelayModules : -1
            onClicked: {
                if (modelData.type < 0)
                    picker.openTypeList(modelData.group)
                else
                    picker.effectTypePicked(modelData.type)
            }
        }
    }

    // Row 0, the filter's "No Effect" row, leads back to the groups.
    ChoiceGrid {
        id: typeGrid
        objectName: "typeGrid"
        anchors.top: heading.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: metrics.marginLarge
        visible: picker.openGroup >= 0
        model: typeModel

        delegate: Choice {
            readonly property bool isBack: index === 0
            readonly property bool limited: !isBack && EffectFunctions.isSharcDelayModule(model.effectType)

            hueOffset: index * 0.03
            name: isBack ? qsTr("Back") + phrase.isTranslatable : model.effectTypeName
            iconSource: isBack ? "img/common/undo" : EffectFunctions.iconForType(model.effectType)
            iconWidth: width / (isBack ? 3 : 2)
            selected: !isBack && model.effectType === picker._currentType
            enabled: isBack || picker.typeAvailable(model.effectType)
            allocationsLeft: limited ? picker._freeDelayModules : -1
            onClicked: {
                if (isBack)
                    picker.openGroup = -1
                else
                    picker.effectTypePicked(model.effectType)
            }
        }
    }
}
