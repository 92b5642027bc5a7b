# Every dialog control and container of the toolkit in one notebook dialog: labels and groups,
# text and number fields, check buttons, radio groups and sliders, splitters, a one-of, a
# scrolling viewport, a labelled value area with its picture and a tool palette. Every event is
# printed.
#
#   pim examples/controls.tcl
#
# Offscreen each page is photographed as controls-<page>.png into the folder given after "--"
# and the script ends:
#
#   QT_QPA_PLATFORM=offscreen pim examples/controls.tcl -- shots

source [file join [file dirname [info script]] unattended.tcl]

proc report {args} {
    puts [join $args]
}

PimRegister::gui
MainWindow new .main
.main title "Controls"
.main popUp

NoteBkDialog new .main.controls
.main.controls title "Class properties"
.main.controls autoPopDown 0
foreach event {okPressed cancelPressed helpPressed applyNowPressed pageChanged} {
    .main.controls $event [list report .main.controls $event]
}

# A page holding one column; answers the column's path.
proc page {name label} {
    NoteBkPage new .main.controls.$name
    .main.controls.$name label $label
    DlgColumn new .main.controls.$name.col
    return .main.controls.$name.col
}

# --- Texts: label, named group, text and number fields, separator ---
set col [page texts "Texts"]
Label new $col.intro
$col.intro text "Name and sizes of the class"
NamedGroup new $col.group
$col.group label "&Identity"
$col.group verStretchFactor 0
DlgColumn new $col.group.col
DlgRow new $col.group.col.nameRow
Label new $col.group.col.nameRow.label
$col.group.col.nameRow.label text "Name:"
SingleLineText new $col.group.col.nameRow.name
$col.group.col.nameRow.name text "Customer"
$col.group.col.nameRow.name textModified {report name [$col.group.col.nameRow.name text]}
HorSeparator new $col.line
DlgRow new $col.countRow
$col.countRow verStretchFactor 0
Label new $col.countRow.label
$col.countRow.label text "Instances:"
IntField new $col.countRow.count
$col.countRow.count intValue 42
Label new $col.countRow.weightLabel
$col.countRow.weightLabel text "Weight:"
FloatField new $col.countRow.weight
$col.countRow.weight floatValue 0.75

# --- Choices: check button, radio groups, sliders ---
set col [page choices "Choices"]
CheckButton new $col.abstract
$col.abstract label "&Abstract class"
$col.abstract stateChanged {report abstract [$col.abstract state]}
CheckButton new $col.persistent
$col.persistent label "&Persistent"
$col.persistent state 1
HorRadioGroup new $col.visibility
$col.visibility entrySet {Public Protected Private}
$col.visibility selected Public
$col.visibility selectionChanged {report visibility [$col.visibility selected]}
DlgRow new $col.row
VerRadioGroup new $col.row.kind
$col.row.kind entrySet {Class Interface Enumeration}
$col.row.kind selected Class
VerSlider new $col.row.depth
$col.row.depth setRange 0 10
$col.row.depth value 3
$col.row.depth horStretchFactor 0
DlgRow new $col.sizeRow
$col.sizeRow verStretchFactor 0
Label new $col.sizeRow.label
$col.sizeRow.label text "Size:"
set col $col.sizeRow
HorSlider new $col.size
$col.size title "Size"
$col.size setRange 0 1
$col.size stepSize 0.1
$col.size value 0.5
$col.size showValue 1
$col.size decimalPoints 1
$col.size valueChanged {report size [$col.size value]}

# --- Layout: splitters, one-of, viewport, vertical separator ---
set col [page layout "Layout"]
VerSplitter new $col.split
Label new $col.split.left
$col.split.left text "Attributes"
HorSplitter new $col.split.right
Label new $col.split.right.top
$col.split.right.top text "Operations"
Label new $col.split.right.bottom
$col.split.right.bottom text "Relations"
DlgRow new $col.row
OneOf new $col.row.one
Label new $col.row.one.first
$col.row.one.first text "First of three"
Label new $col.row.one.second
$col.row.one.second text "Second of three"
Label new $col.row.one.third
$col.row.one.third text "Third"
$col.row.one currentOne 1
VerSeparator new $col.row.bar
Viewport new $col.row.view
$col.row.view width 160
$col.row.view height 60
$col.row.view horStretchFactor 0
$col.row.view verStretchFactor 0
DlgColumn new $col.row.view.inner
foreach line {1 2 3 4 5} {
    Label new $col.row.view.inner.line$line
    $col.row.view.inner.line$line text "Line $line of a text wider than its viewport"
}

# --- Values: labelled value area with its picture, image, palette ---
set col [page values "Values"]
ZelArea new $col.area
$col.area pixmap zel
ZaColumn new $col.area.names
foreach {entry label value} {
    name "Name:" Customer
    package "Package:" Orders
    author "Author:" "R. Jansen"
} {
    ZaEntry new $col.area.names.$entry
    $col.area.names.$entry labelText $label
    $col.area.names.$entry valueText $value
}
DlgRow new $col.tools
$col.tools verStretchFactor 0
Image new $col.tools.picture
$col.tools.picture pixmap zel
HorControlPanel new $col.tools.palette
$col.tools.palette entrySet {palselect palclass palassoc palnote}
$col.tools.palette tipSet {Select Class Association Note}
$col.tools.palette selected palselect
$col.tools.palette selectionChanged {report tool [$col.tools.palette selected]}

# --- Pages: a notebook inside the dialog's ---
set col [page pages "Pages"]
NoteBook new $col.inner
foreach {name label text} {general General "General settings" extra Extra "Extra settings"} {
    NoteBkPage new $col.inner.$name
    $col.inner.$name label $label
    Label new $col.inner.$name.text
    $col.inner.$name.text text $text
}
$col.inner pageChanged {report inner page [$col.inner currentPage]}

.main.controls popUp

# Unattended: every page in turn, photographed, then the end.
proc photographPages {} {
    global shots
    # The dialog's test session begins once the loop has run.
    update
    foreach page {texts choices layout values pages} {
        testDialog do [list tab [.main.controls.$page label]]
        update
        if {$shots ne ""} { testDialog do [list grab [file join $shots controls-$page.png]] }
    }
    exit 0
}
if {$unattended} { after idle photographPages }
