import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// The effects rack: every effect slot as a tile; a tile opens its effect or the type picker.
View {
    id: view

    property bool editMode: false
    property var typePicker: null
    property var _pickerSlot: null

    readonly property var _tapTempo: uiModel.session.globalTapTempoControl
    property alias slotGrid: slotGrid

    viewMode: ViewMode.FullScreen
    title: qsTr("FX Rack") + phrase.isTranslatable
    titleColor: colors.fxMenu

    topBarActions: [
        Action {
            objectName: "editAction"
            text: qsTr("Edit") + phrase.isTranslatable
            iconSource: "img/mainmenu/fx"
            highlightEnabled: view.editMode
            highlightColor: view.titleColor
            onTriggered: view.editMode = !view.editMode
        },
        Action {
            objectName: "globalTapAction"
            text: qsTr("Global Tap") + phrase.isTranslatable
            iconSource: "img/fx/globaltap"
            highlightEnabled: view.viewStatus === ViewStatus.Active && view._tapTempo !== null
                              && view._tapTempo.enabled
            highlightColor: view.titleColor
            onTriggered: {
                if (view._tapTempo)
                    view._tapTempo.enabled = !view._tapTempo.enabled
            }
        }
    ]

    onViewStatusChanged: {
        if (viewStatus === ViewStatus.Inactivating)
            editMode = false
    }

    function openTypePicker(effect) {
        if (!effect)
            return null
        _pickerSlot = effect
        typePicker = viewStack.openView("qrc:/FXTypePicker.qml", "FXTypePicker", {effectObject: effect}, false)
        if (typePicker)
            typePicker.effectTypePicked.connect(_typePicked)
        return typePicker
    }

    // The frame picks the panel of the slot's type itself and follows later changes of it.
    function openEffectView(effect) {
        return viewStack.openView("qrc:/FXView.qml", "FXView", {effectObject: effect}, false)
    }

    function _typePicked(type) {
        const picker = typePicker
        const slot = _pickerSlot
        typePicker = null
        _pickerSlot = null
        picker.effectTypePicked.disconnect(_typePicked)
        slot.type = type
        viewStack.closeView(picker)
        if (type !== Effect.None)
            openEffectView(slot)
        editMode = false
    }

    FXSlotGrid {
        id: slotGrid
        objectName: "slotGrid"
        anchors.fill: parent
        editMode: view.editMode
        onSlotClicked: effect => {
            if (view.editMode || effect.type === Effect.None)
                view.openTypePicker(effect)
            else
                view.openEffectView(effect)
        }
        onSlotPressAndHold: effect => view.openTypePicker(effect)
    }
}
