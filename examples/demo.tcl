# What scripts can do with the program so far: classes of their own on the program's object
# system, objects that are Tcl commands, numbered errors, and collected objects.
#
#   pim examples/demo.tcl -- <your name>

set who [expr {[llength $argv] ? [lindex $argv 0] : "world"}]
puts "Hello, $who."

# A class: attributes (read and set by name) and methods whose first argument is the object.
Class Account : {Object} {
    constructor
    attribute owner
    attribute balance
    method deposit
    method withdraw
    method describe
}
constructor Account {class this name owner} {
    set account [Object::constructor $class $this $name]
    $account owner $owner
    $account balance 0
    return $account
}
method Account::deposit {this amount} {
    $this balance [expr {[$this balance] + $amount}]
}
method Account::withdraw {this amount} {
    if {$amount > [$this balance]} {
        error "$this holds only [$this balance]"
    }
    $this balance [expr {[$this balance] - $amount}]
}
method Account::describe {this} {
    return "[$this objType] $this of [$this owner]: [$this balance]"
}

# A derived class overrides one method and still reaches its super class's.
Class Savings : {Account} {attribute rate method describe}
method Savings::describe {this} {
    return "[$this Account::describe] at [$this rate]%"
}

Account new current $who
current deposit 100
Savings new savings $who -rate 2
savings deposit 50
puts [current describe]
puts [savings describe]
puts "savings isA Account: [savings isA Account]; Account's methods: [Account info methods]"

# Failures arrive as numbered messages: the text, and the list in errorCode.
catch {current nosuch} message
puts "calling a missing member:\n  $message\n  errorCode: $errorCode"
catch {current withdraw 1000} message
puts "a failing method:\n  $message"

# Objects without an owner are collected once no variable names them.
set kept [GCObject new]
set forgotten [string range [GCObject new] 0 end-1]
GCControl collect
puts "after a collection: $kept [expr {[isCommand $kept] ? "lives" : "is gone"}],\
 ${forgotten}& [expr {[isCommand ${forgotten}&] ? "lives" : "is gone"}]"

current delete
savings delete
puts "Goodbye."
exit 0
