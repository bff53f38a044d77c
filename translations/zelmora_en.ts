<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AboutBox</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Version 1.01</source>
        <translation>Version 1.01</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FaultHint</name>
    <message numerus="yes">
        <source>%n аргумент(ов)</source>
        <translation>
            <numerusform>%n argument</numerusform>
            <numerusform>%n arguments</numerusform>
        </translation>
    </message>
    <message>
        <source>Возможно, имелось в виду: %1</source>
        <translation>Did you mean: %1</translation>
    </message>
    <message>
        <source>%1 не принимает аргументов</source>
        <translation>%1 takes no arguments</translation>
    </message>
    <message>
        <source>%1 принимает %2</source>
        <translation>%1 takes %2</translation>
    </message>
    <message>
        <source>в начале</source>
        <translation>at the start</translation>
    </message>
    <message>
        <source>после символа %1</source>
        <translation>after character %1</translation>
    </message>
    <message>
        <source>ошибка %1 из %2 %3: %4</source>
        <translation>fault %1 of %2 %3: %4</translation>
    </message>
</context>
<context>
    <name>FmlForm</name>
    <message>
        <source>Формула</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>О&amp;тмена</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>FormAccessibility</name>
    <message>
        <source>Сообщений нет</source>
        <translation>No messages</translation>
    </message>
    <message>
        <source>Рисунок пуст</source>
        <translation>The drawing is empty</translation>
    </message>
    <message>
        <source>Рисунок формулы</source>
        <translation>Drawing of the formula</translation>
    </message>
    <message>
        <source>Формула</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Текст формулы; рисунок и сообщение следуют за каждым изменением. F1 — справка</source>
        <translation>The formula&apos;s text; the drawing and the message follow every change. F1: help</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Принять формулу; доступна, пока в формуле нет ошибок</source>
        <translation>Accept the formula; enabled while the formula has no faults</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Закрыть, не меняя формулу</source>
        <translation>Close without changing the formula</translation>
    </message>
    <message>
        <source>Ввод формулы</source>
        <translation>Formula entry</translation>
    </message>
    <message>
        <source>Область рисунка</source>
        <translation>Drawing area</translation>
    </message>
    <message>
        <source>Видимая часть рисунка</source>
        <translation>Visible part of the drawing</translation>
    </message>
    <message>
        <source>Рисунок незаконченной формулы: недостающее дополнено пропусками и скобками</source>
        <translation>Drawing of an unfinished formula: what is missing is filled in with blanks and parentheses</translation>
    </message>
    <message>
        <source>Рисунок формулы до ошибки в тексте</source>
        <translation>Drawing of the formula before the fault in the text</translation>
    </message>
    <message>
        <source>ошибка в начале: %1</source>
        <translation>fault at the start: %1</translation>
    </message>
    <message>
        <source>ошибка после символа %1: %2</source>
        <translation>fault after character %1: %2</translation>
    </message>
</context>
<context>
    <name>TCompletion</name>
    <message>
        <source>функция, %1</source>
        <translation>function, %1</translation>
    </message>
    <message>
        <source>функция, любое число аргументов</source>
        <translation>function, any number of arguments</translation>
    </message>
    <message>
        <source>константа</source>
        <translation>constant</translation>
    </message>
    <message>
        <source>переменная</source>
        <translation>variable</translation>
    </message>
    <message>
        <source>операция</source>
        <translation>operator</translation>
    </message>
    <message>
        <source>Подходящие имена</source>
        <translation>Matching names</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Что это</source>
        <translation>What it is</translation>
    </message>
</context>
<context>
    <name>TFmlForm</name>
    <message>
        <source>Введите формулу, например sin(x)/2</source>
        <translation>Enter a formula, for example sin(x)/2</translation>
    </message>
    <message>
        <source>&amp;О программе...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Принять формулу; доступна, пока в формуле нет ошибок и программа может её вычислить</source>
        <translation>Accept the formula; enabled while the formula has no faults and the program can compute it</translation>
    </message>
</context>
<context>
    <name>TFormulaCopy</name>
    <message>
        <source>&amp;Копировать формулу</source>
        <translation>&amp;Copy formula</translation>
    </message>
    <message>
        <source>Копировать как &amp;LaTeX</source>
        <translation>Copy as &amp;LaTeX</translation>
    </message>
    <message>
        <source>Копировать как &amp;MathML</source>
        <translation>Copy as &amp;MathML</translation>
    </message>
    <message>
        <source>Формула не закончена; скопирована последняя законченная: %1</source>
        <translation>The formula is unfinished; the last finished one was copied: %1</translation>
    </message>
    <message>
        <source>Скопирована формула до ошибки: %1</source>
        <translation>Copied the formula before the fault: %1</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Не найден файл справки:
%1</source>
        <translation>Help file not found:
%1</translation>
    </message>
    <message>
        <source>В файле справки %1 нет раздела %2.</source>
        <translation>The help file %1 has no topic %2.</translation>
    </message>
</context>
<context>
    <name>TNotice</name>
    <message>
        <source>Сообщение</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>TPasteFilter</name>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>убран</source>
        <translation>removed</translation>
    </message>
    <message>
        <source>При вставке изменено: %1</source>
        <translation>Changed on pasting: %1</translation>
    </message>
    <message>
        <source>Знаки «|» не составляют пар: текст не вставлен</source>
        <translation>The “|” signs do not pair up: the text was not pasted</translation>
    </message>
    <message>
        <source>Текст слишком длинный для формулы: он не вставлен</source>
        <translation>The text is too long for a formula: it was not pasted</translation>
    </message>
    <message>
        <source>Формула не может быть длиннее: вставлено только начало текста</source>
        <translation>The formula cannot be longer: only the start of the text was pasted</translation>
    </message>
    <message>
        <source>в ней ничего нет</source>
        <translation>it holds nothing</translation>
    </message>
    <message>
        <source>она длиннее 255 символов</source>
        <translation>it is longer than 255 characters</translation>
    </message>
    <message>
        <source>в ней слишком глубокая вложенность</source>
        <translation>it is nested too deeply</translation>
    </message>
    <message>
        <source>это не целая формула</source>
        <translation>it is not a whole formula</translation>
    </message>
    <message>
        <source>степень, кроме квадрата, в формуле невозможна</source>
        <translation>a power other than a square is not possible in a formula</translation>
    </message>
    <message>
        <source>корень, кроме квадратного, в формуле невозможен</source>
        <translation>a root other than the square root is not possible in a formula</translation>
    </message>
    <message>
        <source>интеграл в формуле невозможен</source>
        <translation>an integral is not possible in a formula</translation>
    </message>
    <message>
        <source>сумма в формуле невозможна</source>
        <translation>a sum is not possible in a formula</translation>
    </message>
    <message>
        <source>знак произведения в формуле невозможен</source>
        <translation>a product sign is not possible in a formula</translation>
    </message>
    <message>
        <source>предел в формуле невозможен</source>
        <translation>a limit is not possible in a formula</translation>
    </message>
    <message>
        <source>матрица в формуле невозможна</source>
        <translation>a matrix is not possible in a formula</translation>
    </message>
    <message>
        <source>отношение в формуле невозможно</source>
        <translation>a relation is not possible in a formula</translation>
    </message>
    <message>
        <source>индекс в формуле невозможен</source>
        <translation>a subscript is not possible in a formula</translation>
    </message>
    <message>
        <source>список вне аргументов функции</source>
        <translation>a list outside a function&apos;s arguments</translation>
    </message>
    <message>
        <source>такое число формула не записывает</source>
        <translation>a formula cannot hold such a number</translation>
    </message>
    <message>
        <source>в формуле нет такого знака</source>
        <translation>a formula has no such sign</translation>
    </message>
    <message>
        <source>это не XML</source>
        <translation>it is not XML</translation>
    </message>
    <message>
        <source>объявление типа документа не принимается</source>
        <translation>a document type declaration is not accepted</translation>
    </message>
    <message>
        <source>в ней нет элемента &lt;math&gt;</source>
        <translation>it has no &lt;math&gt; element</translation>
    </message>
    <message>
        <source>Формула не вставлена: %1</source>
        <translation>The formula was not pasted: %1</translation>
    </message>
    <message>
        <source> («%1»)</source>
        <translation> (“%1”)</translation>
    </message>
</context>
</TS>
