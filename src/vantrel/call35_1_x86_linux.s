# test1_35's functions, written byte for byte: call35_2 holds a never-taken
# jump into test1_35_call1 (to .ForceRelocation, behind its prologue and
# five no-ops), which makes the mutator relocate test1_35_call1 rather than
# patch it in place.  Uninstrumented, test1_35_call1 returns 2.  The two
# functions sit back to back, with no alignment between them.

        .text

        .globl  call35_2
        .type   call35_2, @function
call35_2:
        push    %ebp                    # 55
        mov     %esp, %ebp              # 89 e5
        .byte   0x83, 0xfc, 0x00        # cmp $0x0, %esp
        jne     1f                      # 75 02: always taken
        .byte   0xeb, 0x0a              # jmp .ForceRelocation: never taken
1:      leave                           # c9
        ret                             # c3
        .size   call35_2, . - call35_2

        .globl  test1_35_call1
        .type   test1_35_call1, @function
test1_35_call1:
        push    %ebp                    # 55
        mov     %esp, %ebp              # 89 e5
        nop
        nop
        nop
        nop
        nop
.ForceRelocation:
        .byte   0x83, 0xec, 0x18        # sub $0x18, %esp
        movl    $1, -4(%ebp)
        movl    $1, -8(%ebp)
        movl    $0, -12(%ebp)
        movl    $2, -16(%ebp)
        call    call35_2
        mov     -4(%ebp), %eax
        imul    -8(%ebp), %eax
        mov     %eax, -12(%ebp)
        call    call35_2
        call    call35_2
        mov     -16(%ebp), %edx
        .byte   0x89, 0xd0              # mov %edx, %eax
        .byte   0xeb, 0x05              # jmp over the next block
.CauseProblemsIfExecuted:
        .byte   0x83, 0xec, 0x18        # sub $0x18, %esp: must never run
        .byte   0x66, 0x90              # xchg %ax, %ax
        leave
        ret
        .size   test1_35_call1, . - test1_35_call1

        .section .note.GNU-stack, "", @progbits
