import QtQuick 2.15
import QtTest 1.2
import "qrc:/javascript/ViewStack.js" as Entries

// The entry lists behind the view stack, with the cache that the console program uses.
TestCase {
    id: testCase

    name: "ViewStackLibrary"

    property var destroyedNames: []

    Component {
        id: viewComponent

        QtObject {
            property string name
            property int viewMode: 1
            property int viewStatus: 0

            Component.onDestruction: testCase.destroyedNames.push(name)
        }
    }

    function entry(name, cache) {
        return { view: viewComponent.createObject(testCase, { name: name }), name: name, cache: cache === true }
    }

    function names() {
        const result = []
        for (let i = 0; i < Entries.size(); ++i)
            result.push(Entries.itemAt(i).name)
        return result
    }

    function cleanup() {
        while (Entries.size() > 0) {
            const top = Entries.top()
            top.cache = false
            Entries.pop()
            top.view.destroy()
        }
        Entries.clearCacheAndDestroyItems()
    }

    function test_pushMovesAKnownNameToTheTop() {
        const a = entry("a")
        Entries.push(a)
        Entries.push(entry("b"))
        compare(Entries.push(entry("a")), a)
        compare(names(), ["b", "a"])
        compare(Entries.previous().name, "b")
        compare(Entries.getFromStack("b").name, "b")
        compare(Entries.getFromStack("c"), null)
        compare(Entries.itemAt(2), null)
        compare(Entries.itemAt(-1), null)
    }

    function test_removeKeepsCachedEntries_data() {
        return [
            { tag: "cached", cache: true, cacheSize: 1 },
            { tag: "not cached", cache: false, cacheSize: 0 },
        ]
    }

    function test_removeKeepsCachedEntries(data) {
        Entries.push(entry("bottom"))
        Entries.push(entry("a", data.cache))
        compare(Entries.remove(1).name, "a")
        compare(Entries.cacheSize(), data.cacheSize)
        compare(Entries.cached({ name: "a" }), data.cache)
        const taken = Entries.takeFromCache("a")
        compare(taken !== null, data.cache)
        compare(Entries.cacheSize(), 0)
    }

    function test_removeOutsideTheStackThrows_data() {
        return [{ tag: "at the size", index: 1 }, { tag: "beyond", index: 5 }]
    }

    function test_removeOutsideTheStackThrows(data) {
        Entries.push(entry("bottom"))
        let message = ""
        try {
            Entries.remove(data.index)
        } catch (error) {
            message = error.message
        }
        compare(message, "Index out of range, when trying to remove item")
        compare(Entries.size(), 1)
    }

    function test_theCacheHoldsOneEntryAName() {
        Entries.pushToCache(entry("a", true))
        Entries.pushToCache(entry("a", true))
        Entries.pushToCache(entry("b", true))
        compare(Entries.cacheSize(), 2)
    }

    function test_theOldestCachedViewIsDestroyedFirst() {
        destroyedNames = []
        Entries.pushToCache(entry("a", true))
        Entries.pushToCache(entry("b", true))
        verify(Entries.destroyBottomViewFromCache())
        compare(Entries.cacheSize(), 1)
        verify(Entries.cached({ name: "b" }))
        tryCompare(testCase, "destroyedNames", ["a"])
        verify(Entries.destroyBottomViewFromCache())
        verify(!Entries.destroyBottomViewFromCache())
    }

    function test_modeAndStatusNames_data() {
        return [
            { tag: "dialog", mode: 0, modeName: "Dialog", status: 6, statusName: "Cached" },
            { tag: "channel view", mode: 4, modeName: "Channel View", status: 4, statusName: "Overlapped" },
            { tag: "unknown", mode: 7, modeName: "Unknown", status: 9, statusName: "Unknown" },
        ]
    }

    function test_modeAndStatusNames(data) {
        compare(Entries.modeName(data.mode), data.modeName)
        compare(Entries.statusName(data.status), data.statusName)
    }
}
