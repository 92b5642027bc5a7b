# The versions of one system of a repository as a version tree: a box per version under the
# box of the system, each under the version it is based on, merge arrows from the versions
# merged into one, frozen versions thickly outlined, working ones plainly, the others dashed. A
# click selects a version, a second one with Control compares two; a double click or "Show" in
# the pop-up menu prints one.
#
#   pim -b extGui examples/versiontree.tcl -Q5_brokerport=<port> -- <corporate-id> ?option value ...?
#
# Without Q5_brokerport it starts the test peer (tests/peer/orbpeer.py, Python 3) with the
# repository of versiontree-scenario.json beside this script, or of the file given with
# "-scenario file". The system is found through the corporate's projects and their phases: the
# first, or the one named with "-system name". "-shots folder" photographs the window into
# folder/<prefix>.png, <prefix>-zoomed.png and <prefix>-menu.png ("-prefix", by default
# "versiontree") and ends the program; it needs PIM_TEST_HOOKS set. "-log file" has the peer
# write every request it gets there.
#
# Every version is shown once. A version whose base is itself, is unknown to the repository, or
# lies on a cycle of bases loses that link: it hangs under the system's box and the dropped link
# is named on standard error.

PimRegister::extGui

set here [file dirname [file normalize [info script]]]
source [file join $here .. tests peer orbpeer.tcl]

proc startPeer {scenario log} {
    set logging [expr {$log eq "" ? {} : [list --log=$log]}]
    set channel [open |[list python3 $orbPeer::script $scenario --limit=600 {*}$logging] r+]
    if {[gets $channel line] < 0 || ![regexp {^ports (\d+) } $line -> port]} {
        error "the test peer did not start: $line"
    }
    q5_var set Q5_brokerport $port
    return $channel
}

set options [dict create -scenario [file join $here versiontree-scenario.json] -system "" -shots "" \
    -prefix versiontree -log ""]
if {[q5_var get Q5_brokerport] eq ""} {
    set options [dict merge $options $argv]
    set peer [startPeer [dict get $options -scenario] [dict get $options -log]]
    set corporateId [orbPeer::objectText Corporate 1 196609]
} else {
    set corporateId [lindex $argv 0]
    set options [dict merge $options [lrange $argv 1 end]]
}

# ---- The versions: {number status base merged} by position, base and merged as positions ----

# Reads every version once: a list of {number status base merged}, where base is the position of
# the base version, "" for none, "self" or "unknown", and merged the positions of the versions
# merged into it.
proc readVersions {versions} {
    set position [dict create]
    set index 0
    foreach version $versions {
        dict set position $version $index
        incr index
    }
    set read {}
    set index 0
    foreach version $versions {
        set merged {}
        foreach other [$version mergedVersions] {
            if {[dict exists $position $other]} { lappend merged [dict get $position $other] }
        }
        set base [$version baseVersion]
        if {[$base isNil]} {
            set baseAt ""
        } elseif {![dict exists $position $base]} {
            set baseAt unknown
        } elseif {[dict get $position $base] == $index} {
            set baseAt self
        } else {
            set baseAt [dict get $position $base]
        }
        lappend read [list [$version versionNumber] [$version status] $baseAt $merged]
        incr index
    }
    return $read
}

# ---- The tree ----

# Makes the nodes, parents before children and without recursion: every version reached from a
# version without base, then each version left (a base that is itself, unknown or on a cycle),
# its link dropped, under the root. Answers the node of each version by position.
proc buildTree {root versions} {
    set children [dict create]
    set pending {}
    set index 0
    foreach version $versions {
        set base [lindex $version 2]
        if {$base eq ""} {
            lappend pending $index $root
        } elseif {[string is integer -strict $base]} {
            dict lappend children $base $index
        }
        incr index
    }
    set nodes [lrepeat [llength $versions] ""]
    set childCount [dict create]
    set next 0
    while {1} {
        while {$next < [llength $pending]} {
            lassign [lrange $pending $next [expr {$next + 1}]] at parent
            incr next 2
            if {[lindex $nodes $at] ne ""} continue
            dict incr childCount $parent
            set node [TrAreaNode new $parent.v[dict get $childCount $parent]]
            lassign [lindex $versions $at] label status
            $node labelA $label
            $node labelB $status
            $node state [expr {$status eq "frozen" ? "C" : $status in {"" working} ? "A" : "B"}]
            lset nodes $at $node
            if {[dict exists $children $at]} {
                foreach child [dict get $children $at] { lappend pending $child $node }
            }
        }
        set left [lsearch -exact $nodes ""]
        if {$left < 0} break
        lassign [lindex $versions $left] label status base
        puts stderr "$label: the link to its base ([expr {[string is integer -strict $base] ? {a cycle} : $base}]) is dropped"
        lappend pending $left $root
    }
    return $nodes
}

proc mergePairs {versions nodes} {
    set pairs {}
    set index 0
    foreach version $versions {
        foreach from [lindex $version 3] {
            lappend pairs [lindex $nodes $from] [lindex $nodes $index]
        }
        incr index
    }
    return $pairs
}

# ---- The window ----

proc show {node} {
    puts "[$node labelA] ([$node labelB])"
}


# The systems of the corporate's projects, phase by phase; the one named, else the first.
proc findSystem {corporate name} {
    foreach project [[$corporate projectList] projects] {
        foreach phase [[$project phaseList] phases] {
            foreach system [[$phase systemList] systems] {
                if {$name eq "" || [$system name] eq $name} { return $system }
            }
        }
    }
    puts stderr [expr {$name eq "" ? "The repository has no system." : "The repository has no system \"$name\"."}]
    exit 1
}

set corporate [Corporate new $corporateId]
set system [findSystem $corporate [dict get $options -system]]
set versions [readVersions [[$system systemVersionList] systemVersions]]

MainWindow new .main -geometry 600x640+40+40
.main title "Versions of [$system name]"
DlgColumn new .main.c
TreeArea new .main.c.tree
.main.c.tree setSize 580 560
Label new .main.c.status
.main.c.status text "[llength $versions] versions"
set tree .main.c.tree
# Wide, low cells: two lines of text each, a long tree still fits the window.
$tree nodeSizeX 100
$tree nodeSizeY 64
$tree blockOutput
TrAreaNode new $tree.r
$tree.r labelA [$system name]
$tree.r labelB [$system type]
set nodes [buildTree $tree.r $versions]
$tree mergeArrowSet [mergePairs $versions $nodes]
$tree enableOutput

$tree selectionChanged {
    .main.c.status text "selected: [lmap node [$tree selectedSet] {$node labelA}]"
}
foreach node $nodes {
    $node activated [list show $node]
}
# "Show" of the Version menu serves the pop-up menu too.
MenuBar new .main.bar
MenuBarButton new .main.bar.version
.main.bar.version label &Version
Menu new .main.bar.version.menu
set showButton [MenuPushButton new .main.bar.version.menu.show]
$showButton label &Show
$showButton activated { foreach node [$tree selectedSet] { show $node } }
DrAreaPopUpMenu new $tree.menu
$tree.menu entrySet $showButton
# The newest two versions selected, the newer one second, as a user compares them.
$tree selectedSet [lrange $nodes end-1 end]
puts "[llength $versions] versions, [expr {[llength [$tree mergeArrowSet]] / 2}] merge arrows,\
    [llength [$tree selectedSet]] selected"

# Unattended: the window as it opens, with the pop-up menu open on the first version's box, and
# zoomed and scrolled in other colours and fonts.
proc photograph {prefix} {
    global tree
    update
    testMenu grab $prefix.png
    testArea rightClick $tree 50 96
    update
    testMenu grab $prefix-menu.png
    testMenu close
    $tree scale 1.5
    $tree panX 40
    $tree panY 30
    $tree nodeColor #255#250#205
    $tree selAColor #120#200#140
    $tree mergeColor #200#0#160
    $tree fontASpec "Helvetica-bold-11-0"
    $tree fontBSpec "Helvetica-normal-10-0"
    update
    testMenu grab $prefix-zoomed.png
    exit 0
}

set shots [dict get $options -shots]
.main firstExposed {
    if {$shots ne "" && [llength [info commands testArea]]} {
        file mkdir $shots
        after idle [list photograph [file join $shots [dict get $options -prefix]]]
    }
}
.main popUp
