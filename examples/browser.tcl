# A model browser: a tree of packages whose classes are made when a package is opened, linked
# with a list browser that shows the members of the selected node with icons, sorted by a
# column (a click on a column title sorts by it), both with pop-up menus that use the entries
# of the menu bar. "Properties..." opens a dialog with every list and text control.
#
#   pim examples/browser.tcl
#
# Offscreen the script runs by itself: the browser is photographed into the folder given after
# "--" in its detail and icon modes (the first with its pop-up menu open) and the dialog as it
# shows, and the script ends:
#
#   QT_QPA_PLATFORM=offscreen pim examples/browser.tcl -- shots

source [file join [file dirname [info script]] unattended.tcl]

PimRegister::gui

# The model: packages, their classes, and each class's members {name kind type}.
set model {
    Orders {
        Order {{number attribute Integer} {placed attribute Date} {total operation Money}
               {lines association OrderLine} {cancel operation Boolean}}
        OrderLine {{quantity attribute Integer} {price attribute Money} {product association Product}}
        Customer {{name attribute String} {email attribute String} {orders association Order}
                  {rating operation Integer}}
    }
    Catalogue {
        Product {{code attribute String} {title attribute String} {price attribute Money}
                 {category association Category}}
        Category {{name attribute String} {parent association Category}}
    }
    Shipping {
        Shipment {{sent attribute Date} {carrier attribute String} {track operation String}}
    }
}
set icons {package viewnewfolder class properties attribute filenew operation find association viewnetconnect}

MainWindow new .main -geometry 620x340+40+40
.main title "Model browser"

# ---- Menus: the bar's entries serve the pop-up menus too ----
MenuBar new .main.bar
proc menuOf {name label} {
    MenuBarButton new .main.bar.$name
    .main.bar.$name label $label
    return [Menu new .main.bar.$name.menu]
}
proc entry {menu name label script} {
    MenuPushButton new $menu.$name
    $menu.$name label $label
    $menu.$name activated $script
    return $menu.$name
}
set edit [menuOf edit &Edit]
entry $edit open &Open {report "open [.main.row.view selectedSet]"}
entry $edit copy &Copy {.main.row.view setClipboardValue}
entry $edit properties &Properties... {showProperties}
set view [menuOf view &View]
entry $view details &Details {.main.row.view mode DETAIL}
entry $view icons "&Large icons" {.main.row.view mode ICON}
entry $view small "&Small icons" {.main.row.view mode SMALLICON}

proc report {text} { puts $text }

# ---- The tree and the list browser ----
DlgRow new .main.row
BrowsTree new .main.row.tree
.main.row.tree rowCount 16
.main.row.tree columnCount 22
BrowsView new .main.row.view
.main.row.view rowCount 16
.main.row.view columnCount 52
.main.row.tree view .main.row.view
.main.row.view tree .main.row.tree
foreach {column label width} {name Name 18 kind Kind 12 type Type 14} {
    BrowsHeader new .main.row.view.$column
    .main.row.view.$column label $label
    .main.row.view.$column width $width
    .main.row.view.$column activated [list sortByTitle .main.row.view.$column]
}

TreePopUpMenu new .main.row.tree.menu
.main.row.tree.menu entrySet [list $edit.open $edit.properties]
ViewPopUpMenu new .main.row.view.menu
.main.row.view.menu entrySet [list $edit.open $edit.copy $edit.properties $view.details $view.icons $view.small]

# A node's name in Tcl is its path; the model's names are in the labels.
proc nodeName {label} { string tolower [regsub -all {[^A-Za-z0-9]} $label {}] }

foreach {package classes} $model {
    set node .main.row.tree.[nodeName $package]
    BrowsNode new $node
    $node label $package
    $node icon [dict get $icons package]
    $node hasChildren 1
    $node unFolded [list fillPackage $node $classes]
    $node selected [list showNode $node]
}

# The classes of a package are made the first time it is opened.
proc fillPackage {node classes} {
    global icons
    if {[llength [$node childSet]]} return
    foreach {class members} $classes {
        set child $node.[nodeName $class]
        BrowsNode new $child
        $child label $class
        $child icon [dict get $icons class]
        $child selected [list showNode $child]
        set ::members($child) $members
    }
}

# The list browser shows the selected node: a package's classes, a class's members.
proc showNode {node} {
    global icons
    if {![$node selectState]} return
    foreach row [.main.row.view objectSet] { $row delete }
    set index 0
    if {[info exists ::members($node)]} {
        foreach member $::members($node) {
            lassign $member name kind type
            addRow [incr index] $name $kind $type
        }
    } else {
        foreach child [$node childSet] {
            addRow [incr index] [$child label] class [llength $::members($child)]
        }
    }
    sortBy $::sortColumn
}

# A row copies and drags as its name.
Class MemberRow : {BrowsObject} {method text}
method MemberRow::text {this} { $this label }

proc addRow {index name kind type} {
    global icons
    set row [MemberRow new .main.row.view.r$index]
    $row label $name
    $row details [list $kind $type]
    $row smallIcon [dict get $icons $kind]
    $row largeIcon [dict get $icons $kind]
    $row conversionSet {STRING text}
}
# Sorts by a column, names breaking ties. A click on the title of the sorted column sorts the
# other way.
set sortColumn .main.row.view.name
set sortOrder increasing
proc sortBy {column} {
    global sortColumn sortOrder
    set sortColumn $column
    .main.row.view sort -column [list $column ascii $sortOrder] -column .main.row.view.name
}
proc sortByTitle {column} {
    global sortColumn sortOrder
    if {$column eq $sortColumn} {
        set sortOrder [expr {$sortOrder eq "increasing" ? "decreasing" : "increasing"}]
    } else {
        set sortOrder increasing
    }
    sortBy $column
}

# ---- The properties dialog: every list and text control ----
TemplateDialog new .main.props
.main.props title "Class properties"
DlgColumn new .main.props.work
proc labelled {name text} {
    Label new .main.props.work.$name-label
    .main.props.work.$name-label text $text
}
labelled name "Name (combo box):"
ComboBox new .main.props.work.name
.main.props.work.name entrySet {Order OrderLine Customer Product}
.main.props.work.name rowCount 4
.main.props.work.name text Order
labelled stereotype "Stereotype (drop-down combo box):"
DropDwnComboBox new .main.props.work.stereotype
.main.props.work.stereotype entrySet {entity control boundary}
.main.props.work.stereotype text entity
labelled package "Package (drop-down list):"
DropDwnList new .main.props.work.package
.main.props.work.package entrySet {Orders Catalogue Shipping}
.main.props.work.package selected Orders
labelled visibility "Visibility (option menu):"
OptionMenu new .main.props.work.visibility
.main.props.work.visibility entrySet {public protected private}
labelled members "Members (text list):"
TextList new .main.props.work.members
.main.props.work.members entrySet {number placed total lines cancel}
.main.props.work.members rowCount 5
.main.props.work.members selectionPolicy EXTENDED
.main.props.work.members selectedSet {placed total}
labelled notes "Notes (multi-line text):"
MultiLineText new .main.props.work.notes
.main.props.work.notes rowCount 4
.main.props.work.notes columnCount 36
.main.props.work.notes text "An order placed by a customer.\nIts total is the sum of its lines."
.main.props okPressed {
    report "properties: [.main.props.work.name text] [.main.props.work.stereotype text]\
        [.main.props.work.package selected] [.main.props.work.visibility selected]\
        {[.main.props.work.members selectedSet]}"
}

proc showProperties {} {
    global unattended
    if {$unattended} { testDialog queue {*}[answerActions properties {press OK}] }
    .main.props popUp
    if {$unattended} { update }
}

# ---- Unattended: open a package, show a class, photograph, end ----
proc photograph {} {
    .main.row.tree.orders foldState 0
    fillPackage .main.row.tree.orders [dict get $::model Orders]
    .main.row.tree selected .main.row.tree.orders.order
    showNode .main.row.tree.orders.order
    # Sorted by kind, names within a kind.
    sortBy .main.row.view.kind
    .main.row.view selectedSet .main.row.view.r2
    testBrowser rightClick .main.row.view.r2
    photographWindow browser-detail
    testMenu close
    .main.row.view mode ICON
    update
    photographWindow browser-icons
    showProperties
    exit 0
}

.main firstExposed {
    if {$unattended} { after idle photograph }
}
.main popUp
