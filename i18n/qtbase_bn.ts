<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Qt's own texts that the program's boxes, file dialogs and text fields show, in Bangla,
     by Qt's contexts and source texts: Qt brings no Bangla catalogue. Loaded only where the
     system has no Qt catalogue for the language; other languages keep Qt's own. -->
<TS version="2.1" language="bn_BD">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>হ্যাঁ (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>না (&amp;N)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>সবগুলোতে হ্যাঁ (&amp;A)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>সবগুলোতে না (&amp;O)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>সব সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>বাদ দিন</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>প্রয়োগ করুন</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>পুনর্নির্ধারণ করুন</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>পূর্বনির্ধারিত মানে ফেরান</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>সাহায্য</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>থামিয়ে দিন</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>আবার চেষ্টা করুন</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>উপেক্ষা করুন</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>ঠিক আছে (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>সংরক্ষণ করুন (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>বাতিল (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>বন্ধ করুন (&amp;C)</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>সংরক্ষণ না করে বন্ধ করুন</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>সাহায্য</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>বিস্তারিত দেখান…</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>বিস্তারিত লুকান…</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>এখানে দেখুন:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ফাইলের নাম (&amp;N):</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ফাইলের ধরন:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ফোল্ডার:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>খুলুন (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>সংরক্ষণ করুন (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>বেছে নিন (&amp;C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>অন্য নামে সংরক্ষণ</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>ফোল্ডার খুঁজুন</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>পিছনে</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>সামনে</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>উপরের ফোল্ডার</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>নতুন ফোল্ডার তৈরি করুন</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>তালিকা দৃশ্য</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>বিস্তারিত দৃশ্য</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>পিছনে যান</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>সামনে যান</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>উপরের ফোল্ডারে যান</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>একটি নতুন ফোল্ডার তৈরি করুন</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>তালিকা দৃশ্যে দেখান</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>বিস্তারিত দৃশ্যে দেখান</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translatorcomment>A key sequence, read back by QKeySequence in the key names Qt has: the keys keep the names printed on them.</translatorcomment>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translatorcomment>A key sequence, read back by QKeySequence in the key names Qt has: the keys keep the names printed on them.</translatorcomment>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translatorcomment>A key sequence, read back by QKeySequence in the key names Qt has: the keys keep the names printed on them.</translatorcomment>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>সাইডবার</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>স্থান ও বুকমার্কের তালিকা</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ফাইলসমূহ</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>ফোল্ডারসমূহ</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>সাম্প্রতিক স্থান</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>আমার কম্পিউটার</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>সব ফাইল (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>সব ফাইল (*)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>নাম বদলান (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>মুছুন (&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>লুকানো ফাইল দেখান (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>নতুন ফোল্ডার (&amp;N)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>নতুন ফোল্ডার</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>সরিয়ে দিন</translation>
    </message>
    <message>
        <source>Show </source>
        <translatorcomment>Put before a column&apos;s name in the header&apos;s menu: &quot;Show Size&quot;.</translatorcomment>
        <translation>দেখান: </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>আপনি কি নিশ্চিত যে &apos;%1&apos; মুছে ফেলতে চান?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; লেখা-সুরক্ষিত।
তবুও কি এটি মুছে ফেলতে চান?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>ফোল্ডারটি মোছা যায়নি।</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 আগে থেকেই আছে।
আপনি কি এটি প্রতিস্থাপন করতে চান?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
ফাইলটি পাওয়া যায়নি।
সঠিক ফাইলের নাম দেওয়া হয়েছে কি না, যাচাই করুন।</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
ফোল্ডারটি পাওয়া যায়নি।
সঠিক ফোল্ডারের নাম দেওয়া হয়েছে কি না, যাচাই করুন।</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ফাইল</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>ফাইল ফোল্ডার</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>ফোল্ডার</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>উপনাম</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>শর্টকাট</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ড্রাইভ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>অজানা</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1 ফাইল</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>আকার</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>ধরন</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>ধরন</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>পরিবর্তনের তারিখ</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>কম্পিউটার</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>আমার কম্পিউটার</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>ফাইলের নাম সঠিক নয়</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 বাইট</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 কিলোবাইট</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 মেগাবাইট</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 গিগাবাইট</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 টেরাবাইট</translation>
    </message>
    <message>
        <source>&lt;b&gt;The name &quot;%1&quot; cannot be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source>
        <translation>&lt;b&gt;&quot;%1&quot; নামটি ব্যবহার করা যাবে না।&lt;/b&gt;&lt;p&gt;কম অক্ষরের বা যতিচিহ্ন ছাড়া অন্য কোনো নাম দিয়ে চেষ্টা করুন।</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>ফোল্ডার</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>ফাইল ফোল্ডার</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ড্রাইভ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ফাইল</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>উপনাম</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>শর্টকাট</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>অজানা</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>পূর্বাবস্থায় ফেরানো (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>পুনরায় করা (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>কাটুন (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>অনুলিপি করুন (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>আটকান (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>সব নির্বাচন করুন</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>পূর্বাবস্থায় ফেরানো (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>পুনরায় করা (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>কাটুন (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>অনুলিপি করুন (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>আটকান (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>সব নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>লিংকের ঠিকানা অনুলিপি করুন (&amp;L)</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>এখানে স্ক্রল করুন</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>বাঁ প্রান্ত</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>একদম উপরে</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>ডান প্রান্ত</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>একদম নিচে</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>এক পৃষ্ঠা বাঁয়ে</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>এক পৃষ্ঠা উপরে</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>এক পৃষ্ঠা ডানে</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>এক পৃষ্ঠা নিচে</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>বাঁয়ে স্ক্রল করুন</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>উপরে স্ক্রল করুন</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>ডানে স্ক্রল করুন</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>নিচে স্ক্রল করুন</translation>
    </message>
</context>
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>তালিকা খুলুন</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>বর্ণ (&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>সম্পৃক্ততা (&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>উজ্জ্বলতা (&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>লাল (&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>সবুজ (&amp;G):</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>নীল (&amp;U):</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>অস্বচ্ছতা (&amp;L):</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>এইচটিএমএল (&amp;H):</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>মূল রংগুলি (&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>নিজস্ব রংগুলি (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>নিজস্ব রংগুলিতে যোগ করুন (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>পর্দা থেকে রং নিন (&amp;P)</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>কার্সর এখন %1, %2 বিন্দুতে
বাতিল করতে Esc চাপুন</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>রং বেছে নিন</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>সব নির্বাচন করুন (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>এক ধাপ বাড়ান (&amp;S)</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>এক ধাপ কমান (&amp;D)</translation>
    </message>
</context>
<context>
    <name>QHttp</name>
    <message>
        <source>Host %1 not found</source>
        <translation>%1 নামের সার্ভার খুঁজে পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>সার্ভার সংযোগ নিতে রাজি হয়নি</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>সংযোগ বন্ধ হয়ে গেছে</translation>
    </message>
    <message>
        <source>Proxy requires authentication</source>
        <translation>মধ্যবর্তী সার্ভার (প্রক্সি) পরিচয় যাচাই চায়</translation>
    </message>
    <message>
        <source>Host requires authentication</source>
        <translation>সার্ভার পরিচয় যাচাই চায়</translation>
    </message>
    <message>
        <source>Data corrupted</source>
        <translation>তথ্য বিকৃত হয়ে গেছে</translation>
    </message>
    <message>
        <source>Unknown protocol specified</source>
        <translation>অজানা প্রোটোকল দেওয়া হয়েছে</translation>
    </message>
    <message>
        <source>SSL handshake failed</source>
        <translation>নিরাপদ সংযোগ স্থাপন করা যায়নি</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>অনেক বেশিবার অন্য ঠিকানায় পাঠানো হয়েছে</translation>
    </message>
    <message>
        <source>Insecure redirect</source>
        <translation>অনিরাপদ ঠিকানায় পাঠানো হয়েছে</translation>
    </message>
    <message>
        <source>Data downloaded is too large to store</source>
        <translation>নামানো তথ্য রাখার পক্ষে অনেক বড়</translation>
    </message>
    <message>
        <source>Decompression failed: %1</source>
        <translation>সংকুচিত তথ্য খোলা যায়নি: %1</translation>
    </message>
    <message>
        <source>Failed to initialize decompression: %1</source>
        <translation>সংকুচিত তথ্য খোলার প্রস্তুতি নেওয়া যায়নি: %1</translation>
    </message>
    <message>
        <source>Failed to initialize the compression decoder.</source>
        <translation>সংকুচিত তথ্য খোলার ব্যবস্থা চালু করা যায়নি।</translation>
    </message>
    <message>
        <source>The decompressed output exceeds the limits specified by QNetworkRequest::decompressedSafetyCheckThreshold()</source>
        <translation>সংকুচিত তথ্য খোলার পর তার আকার নিরাপদ সীমা ছাড়িয়ে গেছে</translation>
    </message>
    <message>
        <source>Unsupported content encoding: %1</source>
        <translation>বিষয়বস্তুর এই সংকোচন-রীতি চেনা নেই: %1</translation>
    </message>
</context>
<context>
    <name>QNetworkReply</name>
    <message>
        <source>Error transferring %1 - server replied: %2</source>
        <translation>%1 আনতে ত্রুটি হয়েছে — সার্ভারের উত্তর: %2</translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is unknown</source>
        <translation>&quot;%1&quot; প্রোটোকলটি অজানা</translation>
    </message>
    <message>
        <source>Temporary network failure.</source>
        <translation>নেটওয়ার্কে সাময়িক গোলযোগ।</translation>
    </message>
    <message>
        <source>backend start error.</source>
        <translation>সংযোগের ব্যবস্থা চালু করা যায়নি।</translation>
    </message>
</context>
<context>
    <name>QNetworkReplyHttpImpl</name>
    <message>
        <source>Operation canceled</source>
        <translation>কাজটি বাতিল করা হয়েছে</translation>
    </message>
    <message>
        <source>No suitable proxy found</source>
        <translation>উপযুক্ত মধ্যবর্তী সার্ভার (প্রক্সি) পাওয়া যায়নি</translation>
    </message>
</context>
<context>
    <name>QNetworkReplyImpl</name>
    <message>
        <source>Operation canceled</source>
        <translation>কাজটি বাতিল করা হয়েছে</translation>
    </message>
</context>
<context>
    <name>QAbstractSocket</name>
    <message>
        <source>Connection refused</source>
        <translation>সংযোগ নিতে রাজি হয়নি</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>সংযোগের সময় পেরিয়ে গেছে</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>সার্ভার খুঁজে পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Network unreachable</source>
        <translation>নেটওয়ার্কে পৌঁছানো যাচ্ছে না</translation>
    </message>
    <message>
        <source>Operation on socket is not supported</source>
        <translation>সকেটে এই কাজ করা যায় না</translation>
    </message>
    <message>
        <source>Socket is not connected</source>
        <translation>সকেট যুক্ত নেই</translation>
    </message>
    <message>
        <source>Socket operation timed out</source>
        <translation>সকেটের কাজের সময় পেরিয়ে গেছে</translation>
    </message>
    <message>
        <source>Trying to connect while connection is in progress</source>
        <translation>একটি সংযোগ চলাকালীন আবার সংযোগের চেষ্টা</translation>
    </message>
</context>
<context>
    <name>QHostInfo</name>
    <message>
        <source>No host name given</source>
        <translation>সার্ভারের নাম দেওয়া হয়নি</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>অজানা ত্রুটি</translation>
    </message>
</context>
<context>
    <name>QHostInfoAgent</name>
    <message>
        <source>Host not found</source>
        <translation>সার্ভার খুঁজে পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Invalid hostname</source>
        <translation>সার্ভারের নাম সঠিক নয়</translation>
    </message>
    <message>
        <source>No host name given</source>
        <translation>সার্ভারের নাম দেওয়া হয়নি</translation>
    </message>
    <message>
        <source>Unknown address type</source>
        <translation>অজানা ধরনের ঠিকানা</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>অজানা ত্রুটি</translation>
    </message>
    <message>
        <source>Unknown error (%1)</source>
        <translation>অজানা ত্রুটি (%1)</translation>
    </message>
</context>
<context>
    <name>QNativeSocketEngine</name>
    <message>
        <source>Another socket is already listening on the same port</source>
        <translation>একই পোর্টে আরেকটি সকেট আগে থেকেই অপেক্ষা করছে</translation>
    </message>
    <message>
        <source>Attempt to use IPv6 socket on a platform with no IPv6 support</source>
        <translation>যে ব্যবস্থায় আইপিভি৬ নেই সেখানে আইপিভি৬ সকেট ব্যবহারের চেষ্টা</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>সংযোগ নিতে রাজি হয়নি</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>অপর পক্ষ সংযোগ ছিন্ন করেছে</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>সংযোগের সময় পেরিয়ে গেছে</translation>
    </message>
    <message>
        <source>Datagram was too large to send</source>
        <translation>ডেটাগ্রামটি পাঠানোর পক্ষে অনেক বড়</translation>
    </message>
    <message>
        <source>Host unreachable</source>
        <translation>সার্ভারে পৌঁছানো যাচ্ছে না</translation>
    </message>
    <message>
        <source>Invalid socket descriptor</source>
        <translation>সকেটের বিবরণী সঠিক নয়</translation>
    </message>
    <message>
        <source>Network dropped connection on reset</source>
        <translation>নেটওয়ার্ক নতুন করে চালু হওয়ায় সংযোগ ছিন্ন হয়েছে</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>নেটওয়ার্কে ত্রুটি</translation>
    </message>
    <message>
        <source>Network operation timed out</source>
        <translation>নেটওয়ার্কের কাজের সময় পেরিয়ে গেছে</translation>
    </message>
    <message>
        <source>Network unreachable</source>
        <translation>নেটওয়ার্কে পৌঁছানো যাচ্ছে না</translation>
    </message>
    <message>
        <source>Operation on non-socket</source>
        <translation>যা সকেট নয় তার উপর সকেটের কাজ</translation>
    </message>
    <message>
        <source>Out of resources</source>
        <translation>প্রয়োজনীয় সংস্থান ফুরিয়ে গেছে</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>অনুমতি নেই</translation>
    </message>
    <message>
        <source>Protocol type not supported</source>
        <translation>এই ধরনের প্রোটোকল সমর্থিত নয়</translation>
    </message>
    <message>
        <source>Temporary error</source>
        <translation>সাময়িক ত্রুটি</translation>
    </message>
    <message>
        <source>The address is not available</source>
        <translation>ঠিকানাটি পাওয়া যাচ্ছে না</translation>
    </message>
    <message>
        <source>The address is protected</source>
        <translation>ঠিকানাটি সুরক্ষিত</translation>
    </message>
    <message>
        <source>The bound address is already in use</source>
        <translation>যুক্ত করা ঠিকানাটি আগে থেকেই ব্যবহৃত হচ্ছে</translation>
    </message>
    <message>
        <source>The proxy type is invalid for this operation</source>
        <translation>এই কাজের জন্য মধ্যবর্তী সার্ভারের (প্রক্সির) ধরনটি সঠিক নয়</translation>
    </message>
    <message>
        <source>The remote host closed the connection</source>
        <translation>দূরের সার্ভার সংযোগ বন্ধ করে দিয়েছে</translation>
    </message>
    <message>
        <source>Unable to initialize broadcast socket</source>
        <translation>সম্প্রচারের সকেট চালু করা যায়নি</translation>
    </message>
    <message>
        <source>Unable to initialize non-blocking socket</source>
        <translation>অপেক্ষাহীন সকেট চালু করা যায়নি</translation>
    </message>
    <message>
        <source>Unable to receive a message</source>
        <translation>বার্তা গ্রহণ করা যায়নি</translation>
    </message>
    <message>
        <source>Unable to send a message</source>
        <translation>বার্তা পাঠানো যায়নি</translation>
    </message>
    <message>
        <source>Unable to write</source>
        <translation>লেখা যায়নি</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>অজানা ত্রুটি</translation>
    </message>
    <message>
        <source>Unsupported socket operation</source>
        <translation>সকেটের এই কাজ সমর্থিত নয়</translation>
    </message>
</context>
<context>
    <name>QSslSocket</name>
    <message>
        <source>No error</source>
        <translation>কোনো ত্রুটি নেই</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>অজানা ত্রুটি</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>ভিতরের ত্রুটি</translation>
    </message>
    <message>
        <source>The TLS/SSL connection has been closed</source>
        <translation>নিরাপদ সংযোগটি বন্ধ হয়ে গেছে</translation>
    </message>
    <message>
        <source>Error during SSL handshake: %1</source>
        <translation>নিরাপদ সংযোগ স্থাপনের সময় ত্রুটি: %1</translation>
    </message>
    <message>
        <source>Error while reading: %1</source>
        <translation>পড়ার সময় ত্রুটি: %1</translation>
    </message>
    <message>
        <source>Unable to decrypt data: %1</source>
        <translation>তথ্যের গুপ্তলিপি খোলা যায়নি: %1</translation>
    </message>
    <message>
        <source>Unable to write data: %1</source>
        <translation>তথ্য লেখা যায়নি: %1</translation>
    </message>
    <message>
        <source>Unable to init SSL Context: %1</source>
        <translation>নিরাপদ সংযোগের প্রেক্ষাপট চালু করা যায়নি: %1</translation>
    </message>
    <message>
        <source>Error creating SSL context (%1)</source>
        <translation>নিরাপদ সংযোগের প্রেক্ষাপট তৈরি করা যায়নি (%1)</translation>
    </message>
    <message>
        <source>Error creating SSL session, %1</source>
        <translation>নিরাপদ সংযোগের সেশন তৈরি করা যায়নি, %1</translation>
    </message>
    <message>
        <source>Error creating SSL session: %1</source>
        <translation>নিরাপদ সংযোগের সেশন তৈরি করা যায়নি: %1</translation>
    </message>
    <message>
        <source>Invalid or empty cipher list (%1)</source>
        <translation>গুপ্তলিপি-পদ্ধতির তালিকা সঠিক নয় বা খালি (%1)</translation>
    </message>
    <message>
        <source>Attempted to use an unsupported protocol.</source>
        <translation>অসমর্থিত একটি প্রোটোকল ব্যবহারের চেষ্টা করা হয়েছে।</translation>
    </message>
    <message>
        <source>unsupported protocol</source>
        <translation>অসমর্থিত প্রোটোকল</translation>
    </message>
    <message>
        <source>TLS initialization failed</source>
        <translation>নিরাপদ সংযোগের ব্যবস্থা চালু করা যায়নি</translation>
    </message>
    <message>
        <source>No certificates could be verified</source>
        <translation>কোনো সনদ যাচাই করা যায়নি</translation>
    </message>
    <message>
        <source>One of the CA certificates is invalid</source>
        <translation>সনদদাতাদের একটি সনদ সঠিক নয়</translation>
    </message>
    <message>
        <source>The basicConstraints path length parameter has been exceeded</source>
        <translation>সনদ-শৃঙ্খলের অনুমোদিত দৈর্ঘ্য ছাড়িয়ে গেছে</translation>
    </message>
    <message>
        <source>The certificate has expired</source>
        <translation>সনদের মেয়াদ শেষ হয়ে গেছে</translation>
    </message>
    <message>
        <source>The certificate is not yet valid</source>
        <translation>সনদটি এখনো কার্যকর হয়নি</translation>
    </message>
    <message>
        <source>The certificate is self-signed, and untrusted</source>
        <translation>সনদটি নিজের স্বাক্ষরে দেওয়া, এবং এতে আস্থা নেই</translation>
    </message>
    <message>
        <source>The certificate signature could not be decrypted</source>
        <translation>সনদের স্বাক্ষর খোলা যায়নি</translation>
    </message>
    <message>
        <source>The certificate&apos;s notAfter field contains an invalid time</source>
        <translation>সনদের মেয়াদ শেষের সময়টি সঠিক নয়</translation>
    </message>
    <message>
        <source>The certificate&apos;s notBefore field contains an invalid time</source>
        <translation>সনদের মেয়াদ শুরুর সময়টি সঠিক নয়</translation>
    </message>
    <message>
        <source>The current candidate issuer certificate was rejected because its issuer name and serial number was present and did not match the authority key identifier of the current certificate</source>
        <translation>সম্ভাব্য সনদদাতার সনদটি বাতিল হয়েছে, কারণ তাতে দেওয়া সনদদাতার নাম ও ক্রমিক সংখ্যা এই সনদের সনদদাতা-চাবির পরিচয়ের সঙ্গে মেলেনি</translation>
    </message>
    <message>
        <source>The current candidate issuer certificate was rejected because its subject name did not match the issuer name of the current certificate</source>
        <translation>সম্ভাব্য সনদদাতার সনদটি বাতিল হয়েছে, কারণ তার বিষয়ের নাম এই সনদের সনদদাতার নামের সঙ্গে মেলেনি</translation>
    </message>
    <message>
        <source>The host name did not match any of the valid hosts for this certificate</source>
        <translation>সার্ভারের নাম এই সনদের কোনো বৈধ সার্ভারের নামের সঙ্গে মেলেনি</translation>
    </message>
    <message>
        <source>The issuer certificate could not be found</source>
        <translation>সনদদাতার সনদ খুঁজে পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>The issuer certificate of a locally looked up certificate could not be found</source>
        <translation>এই কম্পিউটারে পাওয়া একটি সনদের সনদদাতার সনদ খুঁজে পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>The peer certificate is blacklisted</source>
        <translation>অপর পক্ষের সনদটি নিষিদ্ধ তালিকায় আছে</translation>
    </message>
    <message>
        <source>The peer did not present any certificate</source>
        <translation>অপর পক্ষ কোনো সনদ দেখায়নি</translation>
    </message>
    <message>
        <source>The public key in the certificate could not be read</source>
        <translation>সনদের প্রকাশ্য চাবি পড়া যায়নি</translation>
    </message>
    <message>
        <source>The root CA certificate is marked to reject the specified purpose</source>
        <translation>মূল সনদদাতার সনদে এই কাজের জন্য নিষেধ লেখা আছে</translation>
    </message>
    <message>
        <source>The root CA certificate is not trusted for this purpose</source>
        <translation>মূল সনদদাতার সনদে এই কাজের জন্য আস্থা নেই</translation>
    </message>
    <message>
        <source>The root certificate of the certificate chain is self-signed, and untrusted</source>
        <translation>সনদ-শৃঙ্খলের মূল সনদটি নিজের স্বাক্ষরে দেওয়া, এবং এতে আস্থা নেই</translation>
    </message>
    <message>
        <source>The signature of the certificate is invalid</source>
        <translation>সনদের স্বাক্ষর সঠিক নয়</translation>
    </message>
    <message>
        <source>The supplied certificate is unsuitable for this purpose</source>
        <translation>দেওয়া সনদটি এই কাজের উপযুক্ত নয়</translation>
    </message>
    <message>
        <source>TLS certificate unexpectedly changed during renegotiation!</source>
        <translation>নতুন করে আলোচনার সময় নিরাপদ সংযোগের সনদ অপ্রত্যাশিতভাবে বদলে গেছে!</translation>
    </message>
</context>
<context>
    <name>QAccessibleActionInterface</name>
    <message>
        <source>Press</source>
        <translation>চাপুন</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>বাড়ান</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>কমান</translation>
    </message>
    <message>
        <source>ShowMenu</source>
        <translation>মেনু দেখান</translation>
    </message>
    <message>
        <source>SetFocus</source>
        <translation>কীবোর্ড এখানে আনুন</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>অবস্থা বদলান</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>বাঁয়ে স্ক্রল করুন</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>ডানে স্ক্রল করুন</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>উপরে স্ক্রল করুন</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>নিচে স্ক্রল করুন</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>আগের পৃষ্ঠা</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>পরের পৃষ্ঠা</translation>
    </message>
    <message>
        <source>Triggers the action</source>
        <translation>কাজটি করে</translation>
    </message>
    <message>
        <source>Increase the value</source>
        <translation>মান বাড়ায়</translation>
    </message>
    <message>
        <source>Decrease the value</source>
        <translation>মান কমায়</translation>
    </message>
    <message>
        <source>Shows the menu</source>
        <translation>মেনু দেখায়</translation>
    </message>
    <message>
        <source>Sets the focus</source>
        <translation>কীবোর্ডকে এখানে আনে</translation>
    </message>
    <message>
        <source>Toggles the state</source>
        <translation>অবস্থা বদলায়</translation>
    </message>
    <message>
        <source>Scrolls to the left</source>
        <translation>বাঁয়ে সরায়</translation>
    </message>
    <message>
        <source>Scrolls to the right</source>
        <translation>ডানে সরায়</translation>
    </message>
    <message>
        <source>Scrolls up</source>
        <translation>উপরে সরায়</translation>
    </message>
    <message>
        <source>Scrolls down</source>
        <translation>নিচে সরায়</translation>
    </message>
    <message>
        <source>Goes back a page</source>
        <translation>এক পৃষ্ঠা পিছনে যায়</translation>
    </message>
    <message>
        <source>Goes to the next page</source>
        <translation>পরের পৃষ্ঠায় যায়</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>No such file or directory</source>
        <translation>এমন কোনো ফাইল বা ফোল্ডার নেই</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>অনুমতি নেই</translation>
    </message>
    <message>
        <source>file to open is a directory</source>
        <translation>যে ফাইলটি খোলার কথা সেটি একটি ফোল্ডার</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>ডিস্কে আর জায়গা নেই</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>অনেক বেশি ফাইল খোলা আছে</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>অজানা ত্রুটি</translation>
    </message>
</context>
<context>
    <name>QSaveFile</name>
    <message>
        <source>Filename refers to a directory</source>
        <translation>ফাইলের নামটি একটি ফোল্ডারের</translation>
    </message>
    <message>
        <source>Writing canceled by application</source>
        <translation>প্রোগ্রাম লেখা বাতিল করেছে</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>আগে থেকে থাকা ফাইল %1-এ লেখা যায় না</translation>
    </message>
</context>
</TS>
