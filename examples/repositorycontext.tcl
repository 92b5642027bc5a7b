# The client's place in the repository: the process's client context walks from the corporate
# down to a file version by name, by identifier and by steps, tells a subscriber of each change,
# publishes its position in settings, and reads a level's environment file; then the lock
# server locks, finds, describes and unlocks the file version, the semantic types show their
# kinds, and the semantic model of the phase lists its objects. It talks to whatever broker
# Q5_brokerport names:
#
#   pim -b repository -b lock -b semantic examples/repositorycontext.tcl -Q5_brokerport=<port>
#
# Without Q5_brokerport it starts the test peer (tests/peer/orbpeer.py, Python 3) with the small
# repository of repositorycontext-scenario.json beside this script.

PimRegister::repository
PimRegister::lockServer
PimRegister::semanticModel

proc startPeer {} {
    set here [file dirname [file normalize [info script]]]
    set peer [file join $here .. tests peer orbpeer.py]
    set scenario [file join $here repositorycontext-scenario.json]
    set channel [open |[list python3 $peer $scenario --limit=600] r+]
    if {[gets $channel line] < 0 || ![regexp {^ports (\d+) } $line -> port]} {
        error "the test peer did not start: $line"
    }
    q5_var set Q5_brokerport $port
    return $channel
}

if {[q5_var get Q5_brokerport] eq ""} {
    set peer [startPeer]
}

proc step {title script} {
    puts "== $title"
    if {[catch {uplevel 1 $script} message]} {
        puts "   failed: [join [split $message \n] "\n           "]"
    }
}

# The context starts where the settings put it; this walk starts nowhere.
q5_var set Q5_levelpath_ids {}
set context [ClientContext::global]

set notices [ClContextSubscriber new]
$notices notify {puts "   notice: now at [[ClientContext::global] currentLevel] [[ClientContext::global] currentLevelString]"}
$context addSubscriber $notices

step "down from the corporate by name" {
    foreach name {ACME billing main:2 analysis.Analysis ledger.Subsystem invoice:line.cad} {
        $context downLevel $name
    }
    foreach level {Corporate Project Config Phase System File} {
        puts [format "   %-9s %-18s %s" $level [$context levelNameAt $level] [[$context levelIdAt $level] ORB_class]]
    }
}

step "up, and across to the first configuration version" {
    $context upLevel
    $context upLevel
    $context upLevel
    $context changeLevel main:1
}

step "the published position" {
    puts "   Q5_levelpath: [q5_var get Q5_levelpath]"
    puts "   the identifiers name the same levels: [expr {[q5_var get Q5_levelpath_ids] eq [$context currentLevelIdString]}]"
    puts "   in the environment of programs started from here: [lindex [split $env(Q5_LEVELPATH) \;] 0]"
}

step "by identifier, in a context of its own" {
    set other [ClientContext new]
    $other setLevelIds [$context currentLevelIdString]
    puts "   [$other currentLevelString] at [$other currentLevel]"
    $other delete
}

step "a path written from objects" {
    set path [$context createPath [$context currentProject]]
    puts "   [$path asString] ([$path depth])"
    $path delete
}

step "a level's environment file" {
    $context setLevelPath /ACME/billing/main:2
    foreach level {Project Config} {
        puts "   $level:"
        foreach line [split [string trim [$context getCustomFileContentsAt $level q5env q5env etc]] \n] {
            puts "     $line"
        }
    }
    puts "   the installation's own: [$context customFileExists q5env q5env etc] (at level 0: [$context customFileExistsAt None q5env q5env etc])"
}

step "a change that fails leaves the context where it was" {
    $context notifyDisable
    if {[catch {$context setLevelPath /ACME/billing/main:9} message]} {
        puts "   [lindex $::errorCode 1 0 2]"
    }
    $context notifyEnable
    puts "   still at [$context currentLevelString]"
}

step "a lock on the file version" {
    $context setLevelPath /ACME/billing/main:2/analysis.Analysis/ledger.Subsystem/invoice:line.cad
    set manager [ORB::lockManager -nocheck]
    set wanted [LockDescription new]
    $wanted setObject [[$context currentFile] identity]
    $wanted setType Write
    $wanted setUser ann
    $wanted setReason "editing the invoice"
    set id [$manager setLock $wanted]
    puts "   locked as $id"
    set mine [LockDescription new]
    $mine setUser ann
    puts "   ann's locks: [$manager findLocks $mine]"
    set found [LockDescription new]
    $manager describeLock $id $found
    puts "   lock $id: [$found what]"
    puts "   [$found types] by [$found user] for \"[$found reason]\""
    puts "   the same object: [expr {[$found object] eq [[$context currentFile] identity]}]"
    puts "   unlocked: [$manager removeLocks $wanted], left: [llength [$manager findLocks $mine]]"
    foreach description [list $wanted $mine $found] {
        $description delete
    }
}

step "semantic types and their kinds" {
    foreach name {"CAD Class" "CAD Association" "STD ActionActivity" "DFD Node"} {
        set type [SMTypeDB::find $name]
        puts [format "   %-20s %-4s %-4s %-5s %s" [$type name] [$type scope] [$type getCompKind] [$type getObjectKind] \
                  [$type getCompType]]
    }
    set types [SMTypeIter new association]
    set names {}
    for {set type [$types first]} {$type ne ""} {set type [$types next]} {
        lappend names [$type name]
    }
    $types delete
    puts "   with associations: [join [lsort $names] {, }]"
    puts "   the default of association: [[SMTypeDB::findDefault association] name]"
}

step "the semantic model of the phase" {
    set model [SMPhaseModel new [$context currentConfig] [$context currentPhase]]
    set class [SMTypeDB::find Class]
    puts "   classes: [join [$model getSMObjectNames $class] {, }]"
    foreach object [$model getSMObjects $class] {
        set links [$object getConnectors [SMTypeDB::find "CAD Association"] $class]
        puts [format "   %-10s %-5s %-9s %d connector(s), %d opposite(s)" [[$object getSemType] name] \
                  [[$object getSemType] getObjectKind] [$object getOrigin] [llength $links] \
                  [llength [$object getOppositeObjects [SMTypeDB::find "CAD Association"] $class]]]
    }
    set link [lindex [[lindex [$model getSMObjects $class] 0] getConnectors [SMTypeDB::find "CAD Association"] $class] 0]
    puts "   the connector joins the first class: [expr {[$link getFrom $class] eq [lindex [$model getSMObjects $class] 0]}]"
    $model delete
    puts "   its objects went with it: [expr {[info commands $link] eq {}}]"
}

$context removeSubscriber $notices
$notices delete
if {[info exists peer]} {
    close $peer
}
puts "== done"
exit 0
