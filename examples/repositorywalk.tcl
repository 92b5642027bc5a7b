# A walk through a repository from a script: the corporate, its projects, their configurations
# and phases with their versions, the phases' systems with theirs down to the file versions
# each system version holds; then the corporate's settings, its custom files with their
# versions, and its corporate groups down to the file versions they hold, with their files and
# items. It talks to whatever broker Q5_brokerport names, given the corporate's identifier:
#
#   pim -b repository examples/repositorywalk.tcl -Q5_brokerport=<port> -- <corporate-id>
#
# Without Q5_brokerport it starts the test peer (tests/peer/orbpeer.py, Python 3) with the
# repository of repository-scenario.json beside this script:
#
#   pim -b repository examples/repositorywalk.tcl
#
# A step that fails prints its numbered messages and the walk goes on.

PimRegister::repository

set here [file dirname [file normalize [info script]]]
source [file join $here .. tests peer orbpeer.tcl]

# Starts the test peer and points the broker at it; the peer stops when this program ends.
proc startPeer {scenario} {
    set channel [open |[list python3 $orbPeer::script $scenario --limit=600] r+]
    if {[gets $channel line] < 0 || ![regexp {^ports (\d+) } $line -> port]} {
        error "the test peer did not start: $line"
    }
    q5_var set Q5_brokerport $port
    return $channel
}

if {[q5_var get Q5_brokerport] eq ""} {
    set peer [startPeer [file join $here repository-scenario.json]]
    set argv [list [orbPeer::objectText Corporate 1 196609]]
}

proc step {indent title script} {
    if {[catch {uplevel 1 $script} message]} {
        puts "$indent$title failed: [join [split $message \n] "\n$indent    "]"
    }
}

proc show {indent label text} {
    puts "$indent$label: $text"
}

# A version's line: number, status, name, creator and the version it was derived from.
proc version {indent version} {
    set line "${indent}version [$version versionNumber] \[[$version status]\]"
    if {[$version versionName] ne ""} {
        append line " \"[$version versionName]\""
    }
    append line " by [$version creator]"
    set base [$version baseVersion]
    if {![$base isNil]} {
        append line ", from [$base versionNumber]"
    }
    puts $line
}

# The file versions that a system version's file links hold.
proc fileVersions {indent systemVersion} {
    set links [$systemVersion fileVersionLinkList]
    if {[$links isNil]} {
        return
    }
    foreach link [$links fileVersionLinks] {
        set file [$link file]
        puts "${indent}file [$file name] version [[$link fileVersion] versionNumber] ([$file fileClass]),\
            item [[$file item] name]"
    }
}

proc phase {phase} {
    puts "    phase [$phase name] ([$phase type])"
    foreach phaseVersion [[$phase phaseVersionList] phaseVersions] {
        version "      " $phaseVersion
    }
    foreach system [[$phase systemList] systems] {
        puts "      system [$system name] ([$system type])"
        foreach systemVersion [[$system systemVersionList] systemVersions] {
            version "        " $systemVersion
            fileVersions "          " $systemVersion
        }
    }
}

proc project {project} {
    puts "  project [$project name]"
    foreach config [[$project configList] configs] {
        puts "    configuration [$config name]"
        foreach configVersion [[$config configVersionList] configVersions] {
            version "      " $configVersion
        }
    }
    foreach phase [[$project phaseList] phases] {
        step "    " "phase" [list phase $phase]
    }
}

set corporate [Corporate new [lindex $argv 0]]
puts "corporate [$corporate name], release [$corporate productRelease], at [$corporate location]"
step "  " projects {
    foreach project [[$corporate projectList] projects] {
        project $project
    }
}
step "  " settings {
    foreach attribute {productRelease location databaseHost databaseName databaseUser databaseVendor} {
        show "  " $attribute [$corporate $attribute]
    }
}
step "  " "custom files" {
    foreach file [$corporate customFiles] {
        puts "  custom file [$file name] ([$file type])"
        set versions [$file customFileVersions]
        foreach customVersion $versions {
            set base [$customVersion baseCustomFileVersion]
            set number [expr {[lsearch -exact $versions $customVersion] + 1}]
            puts "    version $number of [[$customVersion customFile] name],\
                [expr {[$base isNil] ? {the first} : "based on version [expr {[lsearch -exact $versions $base] + 1}]"}]"
        }
    }
}
step "  " "corporate groups" {
    foreach group [$corporate corporateGroups] {
        puts "  corporate group [$group name]"
        foreach groupVersion [$group corporateGroupVersions] {
            puts "    version [$groupVersion versionNumber] of [clock format [$groupVersion createTime] \
                -format %Y-%m-%d -gmt 1]: [$groupVersion comments]"
            foreach fileVersion [$groupVersion fileVersions] {
                set file [$fileVersion file]
                puts "      file [$file name] ([$file fileClass]), item [[$file item] name],\
                    [expr {[$fileVersion inCorporate] ? {in the corporate} : {in its project}}]"
            }
        }
    }
}
# The walk is the whole program: no main window to wait for.
exit 0
