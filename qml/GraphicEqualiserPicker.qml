import QtQuick 2.15

// Picks graphic equalisers for copying and ganging.
PickerBase {
    id: picker

    title: qsTr("Pick Graphics EQs") + phrase.isTranslatable
    titleColor: colors.geqMenu

    GraphicEqualiserGrid {
        objectName: "pickerGrid"
        anchors.fill: parent
        showSafe: false
        isPicked: function(item) { return picker.selected(item) }
        isActive: function(item) { return item === picker.activeItem }
        isExcluded: function(item) { return picker.excluded(item) }
        onItemClicked: item => {
            if (picker.excluded(item))
                return
            if (picker.selected(item))
                picker.removeItem(item)
            else
                picker.addItem(item)
        }
    }
}
