# The memory-access sequence that the memory-access mutatees instrument, and
# the two processor-feature probes it calls.  The order of the accesses is
# fixed: the expected tables of test_mem_util index them by their position.
# Data is addressed absolutely (the mutatees are fixed-address executables),
# so the unit is the same in every build.
#
# Encodings are forced where the assembler would otherwise pick a shorter
# form: the four feature-test jumps and amd_features' jump to its end carry
# 32-bit displacements, and the imul carries a 32-bit immediate.

	.intel_syntax noprefix

	.data
	.balign 16
	.globl divarw
	.type divarw, @object
	.size divarw, 4
divarw:
	.long 1234, 5678, 9012, 3456
	.globl dfvars
	.type dfvars, @object
	.size dfvars, 4
dfvars:
	.float 1.25, 1.5, 1.75, 2.0
	.globl dfvard
	.type dfvard, @object
	.size dfvard, 8
dfvard:
	.double 0.125, 0.175
	.globl dfvart
	.type dfvart, @object
	.size dfvart, 10
dfvart:
	.tfloat 1.99
msg_mmx:
	.ascii "Testing MMX instructions...\n"
	len_mmx = . - msg_mmx
msg_sse:
	.ascii "Testing SSE instructions...\n"
	len_sse = . - msg_sse
msg_sse2:
	.ascii "Testing SSE2 instructions...\n"
	len_sse2 = . - msg_sse2
msg_amd3d:
	.ascii "Testing 3DNow! instructions...\n"
	len_amd3d = . - msg_amd3d
	.globl dlarge
	.type dlarge, @object
	.size dlarge, 512
dlarge:
	.ascii "keep the interface small and easy to understand."
	.zero 512 - 48

	.text
	.globl loadsnstores
	.type loadsnstores, @function
loadsnstores:
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	push ebp
	mov ebp, esp
	push edi
	push esi
	push ebx

	# Every general register as base.
	mov eax, OFFSET divarw
	mov ecx, eax
	mov ebx, eax
	mov edx, eax
	mov ebx, eax
	mov esi, eax
	mov edi, eax
	mov eax, DWORD PTR [eax]
	mov eax, DWORD PTR [ecx]
	mov eax, DWORD PTR [edx]
	mov eax, DWORD PTR [ebx]
	mov eax, DWORD PTR divarw
	mov eax, DWORD PTR [esi]
	mov eax, DWORD PTR [edi]
	mov eax, OFFSET divarw
	mov eax, DWORD PTR [eax+4]
	mov eax, DWORD PTR [ecx+8]
	mov eax, DWORD PTR [edx+4]
	mov eax, DWORD PTR [ebx+8]
	mov eax, DWORD PTR [ebp+4]
	mov eax, DWORD PTR [esi+8]
	mov eax, DWORD PTR [edi+4]

	# Displacements carry the address; every register holds 1.
	mov eax, 1
	mov ebx, eax
	mov ecx, eax
	mov edx, eax
	mov esi, eax
	mov edi, eax
	push ebp
	mov ebp, eax
	mov eax, DWORD PTR [eax+divarw-1]
	mov eax, DWORD PTR [ecx+divarw+3]
	mov eax, DWORD PTR [edx+divarw+7]
	mov eax, DWORD PTR [ebx+divarw+11]
	mov eax, DWORD PTR [ebp+divarw-1]
	mov eax, DWORD PTR [esi+divarw+3]
	mov eax, DWORD PTR [edi+divarw+7]

	# Scaled indexes.
	mov eax, OFFSET divarw
	mov ebx, eax
	mov ebp, eax
	xor edx, edx
	mov ecx, 4
	mov esi, 12
	mov eax, DWORD PTR [ebx+esi]
	mov eax, DWORD PTR [esp]
	mov eax, DWORD PTR [ebx+ecx*2]
	mov eax, DWORD PTR [ecx*2+divarw]
	mov eax, DWORD PTR [ebx+ecx+4]
	mov eax, DWORD PTR [edx+edx*8+divarw]
	mov ecx, 1
	mov eax, DWORD PTR [ebp+ecx*2+2]
	mov eax, DWORD PTR [ebx+ecx*4+4]
	mov ebp, 0
	mov eax, DWORD PTR [ebp+ecx*4+divarw]
	pop ebp

	# Operand forms.
	inc DWORD PTR divarw+4
	cmp eax, DWORD PTR divarw+4
	mov edi, OFFSET divarw
	mov esi, OFFSET divarw+4
	cmpsb
	mov DWORD PTR divarw+4, edi
	add DWORD PTR divarw, eax
	xchg DWORD PTR divarw+4, edi
	# imul eax, DWORD PTR divarw+8, 3 with a 32-bit immediate (69 /r id),
	# which the assembler would shorten to an 8-bit one.
	.byte 0x69, 0x05
	.long divarw+8, 3
	xor eax, eax
	mov ax, ds
	mov edx, OFFSET divarw
	mov DWORD PTR divarw, edx
	mul BYTE PTR divarw
	shld DWORD PTR divarw+4, eax, 3
	mov eax, 4
	mov edx, 5
	idiv DWORD PTR divarw

	call ia32features
	test eax, 0x800000
	je.d32 loadsnstores.bail
	mov edx, len_mmx
	mov ecx, OFFSET msg_mmx
	mov ebx, 1
	mov eax, 4
	int 0x80
	movd mm0, DWORD PTR divarw
	pmaddwd mm0, QWORD PTR divarw+8
	psraw mm0, 2
	movntq QWORD PTR divarw, mm0
	emms

	call ia32features
	test eax, 0x2000000
	je.d32 loadsnstores.bail
	mov edx, len_sse
	mov ecx, OFFSET msg_sse
	mov ebx, 1
	mov eax, 4
	int 0x80
	movaps xmm0, XMMWORD PTR dfvars
	cmpeqss xmm0, DWORD PTR dfvars
	prefetcht0 BYTE PTR divarw

	call ia32features
	test eax, 0x4000000
	je.d32 loadsnstores.bail
	mov edx, len_sse2
	mov ecx, OFFSET msg_sse2
	mov ebx, 1
	mov eax, 4
	int 0x80
	movapd xmm1, XMMWORD PTR dfvard
	cmpeqsd xmm0, QWORD PTR dfvard
	psrldq xmm0, 2

loadsnstores.bail:
	call amd_features
	test eax, 0x80000000
	je.d32 loadsnstores.bail2
	mov edx, len_amd3d
	mov ecx, OFFSET msg_amd3d
	mov ebx, 1
	mov eax, 4
	int 0x80
	movq mm0, QWORD PTR dfvars
	pfmin mm0, QWORD PTR dfvars+8
	prefetch BYTE PTR divarw
	femms

loadsnstores.bail2:
	# String instructions, with and without repeat prefixes.
	cld
	mov ecx, 3
	mov eax, 10
	mov edi, OFFSET divarw
	rep stosd
	std
	mov ecx, 4
	mov edi, OFFSET divarw+12
	stosd
	cld
	mov ecx, 4
	mov esi, OFFSET dfvars
	mov edi, OFFSET divarw
	rep movsd
	mov eax, 0
	mov ecx, 256
	mov edi, OFFSET dlarge
	repne scasb
	mov ecx, 256
	mov edi, OFFSET dlarge+25
	mov esi, OFFSET dlarge+44
	repe cmpsb

	# x87 loads and stores of every width, control word, environment.
	fld DWORD PTR dfvars
	fld QWORD PTR dfvard
	fld TBYTE PTR dfvart
	fild WORD PTR divarw
	fild DWORD PTR divarw+4
	fild QWORD PTR divarw+8
	fst DWORD PTR dfvars
	fstp QWORD PTR dfvard
	fstp TBYTE PTR dfvart
	fist WORD PTR divarw+2
	fist DWORD PTR divarw+4
	fistp QWORD PTR divarw+8
	fnstcw WORD PTR divarw
	fldcw WORD PTR divarw
	fnstenv [dlarge]
	fldenv [dlarge]

	# A conditional move that moves and one that does not.
	mov eax, 3
	mov edx, 2
	mov ecx, 0
	cmp eax, edx
	cmova ecx, DWORD PTR divarw
	cmove ebx, DWORD PTR divarw+4
	mov ebx, DWORD PTR divarw+8

	pop ebx
	pop esi
	pop edi
	leave
	ret
loadsnstores.end:
	.size loadsnstores, loadsnstores.end - loadsnstores

	# CPUID leaf 1: the feature bits in edx.
	.globl ia32features
	.type ia32features, @function
ia32features:
	mov eax, 1
	push ebx
	cpuid
	mov eax, edx
	pop ebx
	ret
ia32features.end:
	.size ia32features, ia32features.end - ia32features

	# CPUID leaf 0x80000001 edx, or 0 without the extended leaf.
	.globl amd_features
	.type amd_features, @function
amd_features:
	mov eax, 0x80000000
	push ebx
	cpuid
	cmp eax, 0x80000000
	jbe amd_features.noext
	mov eax, 0x80000001
	cpuid
	mov eax, edx
	jmp.d32 amd_features.done
amd_features.noext:
	mov eax, 0
amd_features.done:
	pop ebx
	ret
amd_features.end:
	.size amd_features, amd_features.end - amd_features

	.section .note.GNU-stack, "", @progbits
