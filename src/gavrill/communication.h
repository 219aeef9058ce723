/* Fixed-size records exchanged with the mutator over the connection.  Each
   record is sent as its raw bytes, host byte order, one record per send;
   the receiver knows from the step of the protocol which record comes. */
#ifndef COMMUNICATION_H
#define COMMUNICATION_H

#include <stddef.h>
#include <stdint.h>

#define CODE_SEND_PID   0xbeef0001u
#define CODE_HANDSHAKE  0xbeef0002u
#define CODE_ALLOW_EXIT 0xbeef0003u
#define CODE_SEND_ADDR  0xbeef0004u
#define CODE_SYNCLOC    0xbeef0005u
#define CODE_FORKINFO   0xbeef0006u
#define CODE_THREADINFO 0xbeef0007u

typedef struct {
    uint32_t code;
    int32_t pid;
} send_pid;

typedef struct {
    uint32_t code;
} handshake;

typedef struct {
    uint32_t code;
} allow_exit;

typedef struct {
    uint32_t code;
    uint32_t dummy;             /* filler: keeps addr at offset 8 on every ABI */
    uint64_t addr;
} send_addr;

typedef struct {
    uint32_t code;
} syncloc;

typedef struct {
    uint32_t code;
    uint32_t pid;
    uint32_t is_threaded;
    uint32_t is_done;
} forkinfo;

typedef struct {
    uint64_t code;
    uint64_t pid;
    uint64_t lwp;
    uint64_t tid;
    uint64_t a_stack_addr;
    uint64_t initial_func;
    uint64_t tls_addr;
} threadinfo;

/* The wire sizes, checked when the header is compiled (C and C++ alike):
   a negative array size stops the build. */
#define COMM_SIZE_CHECK(type, size) \
    typedef char comm_size_check_##type[(sizeof(type) == (size)) ? 1 : -1]

COMM_SIZE_CHECK(send_pid, 8);
COMM_SIZE_CHECK(handshake, 4);
COMM_SIZE_CHECK(allow_exit, 4);
COMM_SIZE_CHECK(send_addr, 16);
COMM_SIZE_CHECK(syncloc, 4);
COMM_SIZE_CHECK(forkinfo, 16);
COMM_SIZE_CHECK(threadinfo, 56);

/* Where the fields of the address, fork and thread records lie. */
#define COMM_OFFSET_CHECK(type, field, offset) \
    typedef char comm_offset_check_##type##_##field[ \
        (offsetof(type, field) == (offset)) ? 1 : -1]

COMM_OFFSET_CHECK(send_addr, addr, 8);
COMM_OFFSET_CHECK(forkinfo, pid, 4);
COMM_OFFSET_CHECK(forkinfo, is_threaded, 8);
COMM_OFFSET_CHECK(forkinfo, is_done, 12);
COMM_OFFSET_CHECK(threadinfo, pid, 8);
COMM_OFFSET_CHECK(threadinfo, lwp, 16);
COMM_OFFSET_CHECK(threadinfo, tid, 24);
COMM_OFFSET_CHECK(threadinfo, a_stack_addr, 32);
COMM_OFFSET_CHECK(threadinfo, initial_func, 40);
COMM_OFFSET_CHECK(threadinfo, tls_addr, 48);

#endif
