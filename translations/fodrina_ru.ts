<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>CopyEntries</name>
    <message>
        <source>no name</source>
        <translation>без имени</translation>
    </message>
    <message>
        <source>an absolute path</source>
        <translation>абсолютный путь</translation>
    </message>
    <message>
        <source>a backslash in the name</source>
        <translation>обратная косая черта в имени</translation>
    </message>
    <message>
        <source>a control character in the name</source>
        <translation>управляющий символ в имени</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>слишком длинное имя</translation>
    </message>
    <message>
        <source>&quot;..&quot; or an empty part in the path</source>
        <translation>«..» или пустая часть в пути</translation>
    </message>
    <message>
        <source>outside the user and diary folders</source>
        <translation>вне папки пользователя и папки дневника</translation>
    </message>
    <message>
        <source>its attributes cannot be read</source>
        <translation>не удаётся прочитать атрибуты</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>ссылка</translation>
    </message>
    <message>
        <source>a device, pipe or socket</source>
        <translation>устройство, канал или сокет</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>зашифрован</translation>
    </message>
    <message>
        <source>stored twice</source>
        <translation>записан дважды</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>слишком большой</translation>
    </message>
    <message>
        <source>packed beyond any real file</source>
        <translation>сжат сильнее, чем бывает у настоящего файла</translation>
    </message>
    <message numerus="yes">
        <source>… %n more</source>
        <translation>
            <numerusform>… и ещё %n</numerusform>
            <numerusform>… и ещё %n</numerusform>
            <numerusform>… и ещё %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Cues</name>
    <message>
        <source>Basal metabolic rate %1 kcal × %2 (%3) = %4 kcal</source>
        <translation>Базовая скорость метаболизма %1 ккал × %2 (%3) = %4 ккал</translation>
    </message>
    <message>
        <source>BMR only</source>
        <translation>только БСМ</translation>
    </message>
    <message>
        <source>sedentary</source>
        <translation>сидячий образ жизни</translation>
    </message>
    <message>
        <source>lightly active</source>
        <translation>малоактивный</translation>
    </message>
    <message>
        <source>moderately active</source>
        <translation>среднеактивный</translation>
    </message>
    <message>
        <source>very active</source>
        <translation>очень активный</translation>
    </message>
    <message>
        <source>extra active</source>
        <translation>экстраактивный</translation>
    </message>
    <message>
        <source>Below the safe minimum of %1 kcal a day. Ask a doctor before eating this little.</source>
        <translation>Ниже безопасного минимума в %1 ккал в день. Посоветуйтесь с врачом, прежде чем есть так мало.</translation>
    </message>
    <message>
        <source>Below your basal metabolic rate of %1 kcal a day. Ask a doctor before eating this little.</source>
        <translation>Ниже вашей базовой скорости метаболизма — %1 ккал в день. Посоветуйтесь с врачом, прежде чем есть так мало.</translation>
    </message>
    <message>
        <source>Too little: less than the target to lose 1 kg per week</source>
        <translation>Слишком мало: меньше нормы для похудения на 1 кг в неделю</translation>
    </message>
    <message>
        <source>Rather little: between the targets to lose 1 kg and 0.5 kg per week</source>
        <translation>Маловато: между нормами для похудения на 1 и на 0,5 кг в неделю</translation>
    </message>
    <message>
        <source>On track: between the target to lose 0.5 kg per week and the daily target</source>
        <translation>В норме: между нормой для похудения на 0,5 кг в неделю и дневной нормой</translation>
    </message>
    <message>
        <source>Too much: the daily target is reached or exceeded</source>
        <translation>Слишком много: дневная норма достигнута или превышена</translation>
    </message>
    <message>
        <source>Status of the daily total</source>
        <translation>Оценка итога за день</translation>
    </message>
    <message>
        <source>An estimate that takes 7,000 kcal for 1 kg of body weight.</source>
        <translation>Это оценка: 1 кг массы тела принимается равным 7000 ккал.</translation>
    </message>
    <message>
        <source>Nutrients give %1 kcal/100 g</source>
        <translation>По белкам, жирам и углеводам: %1 ккал/100 г</translation>
    </message>
    <message>
        <source>Nutrients give %1 kcal/100 g; typed: %2 kcal/100 g</source>
        <translation>По белкам, жирам и углеводам: %1 ккал/100 г; введено: %2 ккал/100 г</translation>
    </message>
    <message>
        <source>⚠ Nutrients give %1 kcal/100 g; typed: %2 kcal/100 g. Please check the figures.</source>
        <translation>⚠ По белкам, жирам и углеводам: %1 ккал/100 г; введено: %2 ккал/100 г. Проверьте цифры.</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>dddd, d MMMM yyyy</source>
        <translation>dddd, d MMMM yyyy &apos;г.&apos;</translation>
    </message>
    <message>
        <source>Previous day (Alt+←)</source>
        <translation>Предыдущий день (Alt+←)</translation>
    </message>
    <message>
        <source>Next day (Alt+→)</source>
        <translation>Следующий день (Alt+→)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Back to today (Alt+Home)</source>
        <translation>Вернуться к сегодняшнему дню (Alt+Home)</translation>
    </message>
    <message>
        <source>Shown day: %1</source>
        <translation>Показан день: %1</translation>
    </message>
    <message>
        <source>Choose a day in the calendar</source>
        <translation>Выбрать день в календаре</translation>
    </message>
    <message>
        <source>Diary calendar: days with a list are bold</source>
        <translation>Календарь дневника: дни со списком выделены жирным</translation>
    </message>
    <message>
        <source>%1 kcal</source>
        <translation>%1 ккал</translation>
    </message>
    <message>
        <source>Add the list of another day…</source>
        <translation>Добавить список за другой день…</translation>
    </message>
    <message>
        <source>Bring back the cleared list</source>
        <translation>Вернуть очищенный список</translation>
    </message>
    <message>
        <source>Add the list of another day</source>
        <translation>Добавить список за другой день</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>%1 has no list.</source>
        <translation>%1: списка нет.</translation>
    </message>
    <message>
        <source>Undo the last change of the list</source>
        <translation>Отменить последнее изменение списка</translation>
    </message>
    <message>
        <source>Redo the change of the list</source>
        <translation>Повторить изменение списка</translation>
    </message>
    <message>
        <source>%1
could not be read when this day was shown, so the list shown here may lack what the file holds. Replace the file with the list shown here?</source>
        <translation>Файл %1
не удалось прочитать, когда был открыт этот день, поэтому в показанном здесь списке может не быть того, что есть в файле. Заменить файл показанным списком?</translation>
    </message>
    <message>
        <source>%1
was changed by another program since Fodrina read it. Replace it with the list shown here?</source>
        <translation>Файл %1
был изменён другой программой после того, как Fodrina его прочитала. Заменить его показанным здесь списком?</translation>
    </message>
    <message>
        <source>The diary cannot be saved in the folder
%1

%2

The list stays in the window; Fodrina tries again at the next change and when it closes.</source>
        <translation>Не удаётся сохранить дневник в папке
%1

%2

Список остаётся в окне; Fodrina попробует снова при следующем изменении и при закрытии.</translation>
    </message>
    <message>
        <source>The lists of some days could not be saved in the diary folder
%1

Close anyway? Those lists will be lost.</source>
        <translation>Списки некоторых дней не удалось сохранить в папке дневника
%1

Всё равно закрыть? Эти списки будут потеряны.</translation>
    </message>
    <message>
        <source>Diary folder:</source>
        <translation>Расположение дневника:</translation>
    </message>
</context>
<context>
    <name>Everyday</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Maintaining weight:</source>
        <translation>Сохранение веса:</translation>
    </message>
    <message>
        <source>Losing 0.5 kg a week:</source>
        <translation>Похудение на 0,5 кг в неделю:</translation>
    </message>
    <message>
        <source>Losing 1 kg a week:</source>
        <translation>Похудение на 1 кг в неделю:</translation>
    </message>
    <message>
        <source> kcal</source>
        <translation> ккал</translation>
    </message>
    <message>
        <source>A product named “%1” is already in the table.
Add another one with the same name?</source>
        <translation>Продукт «%1» уже есть в таблице.
Добавить ещё один с тем же названием?</translation>
    </message>
    <message>
        <source>With so many servings one serving would weigh less than half a gram. Please enter fewer servings.</source>
        <translation>При таком числе порций одна порция весила бы меньше полуграмма. Укажите меньше порций.</translation>
    </message>
    <message>
        <source>Show details…</source>
        <translation>Показать подробности…</translation>
    </message>
    <message>
        <source>Hide details…</source>
        <translation>Скрыть подробности…</translation>
    </message>
</context>
<context>
    <name>FileReasons</name>
    <message>
        <source>Access denied</source>
        <translation>Нет доступа</translation>
    </message>
    <message>
        <source>There is no such file or folder</source>
        <translation>Нет такого файла или папки</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>Your disk quota is used up</source>
        <translation>Ваша дисковая квота исчерпана</translation>
    </message>
    <message>
        <source>The disk is read-only</source>
        <translation>Диск доступен только для чтения</translation>
    </message>
    <message>
        <source>This is a folder, not a file</source>
        <translation>Это папка, а не файл</translation>
    </message>
    <message>
        <source>A part of the path is a file, not a folder</source>
        <translation>Часть пути — файл, а не папка</translation>
    </message>
    <message>
        <source>A file or folder of that name exists already</source>
        <translation>Файл или папка с таким именем уже существует</translation>
    </message>
    <message>
        <source>Too many files are open</source>
        <translation>Открыто слишком много файлов</translation>
    </message>
    <message>
        <source>Input/output error: the disk or the device failed</source>
        <translation>Ошибка ввода-вывода: сбой диска или устройства</translation>
    </message>
    <message>
        <source>The name is too long</source>
        <translation>Слишком длинное имя</translation>
    </message>
    <message>
        <source>The path has too many links (perhaps they go round in a loop)</source>
        <translation>В пути слишком много ссылок (возможно, они замкнуты в круг)</translation>
    </message>
    <message>
        <source>The file is in use</source>
        <translation>Файл занят</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>Файл слишком велик</translation>
    </message>
    <message>
        <source>There is not enough memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Системная ошибка %1</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>Файл не удалось открыть</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>Файл не удалось прочитать</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>Файл не удалось записать</translation>
    </message>
    <message>
        <source>The new file could not take the place of the old one</source>
        <translation>Новый файл не удалось поставить на место старого</translation>
    </message>
    <message>
        <source>The file could not be removed</source>
        <translation>Файл не удалось удалить</translation>
    </message>
    <message>
        <source>The disk is full or the system is out of resources</source>
        <translation>Диск заполнен, или системе не хватает ресурсов</translation>
    </message>
    <message>
        <source>The cause is not known</source>
        <translation>Причина неизвестна</translation>
    </message>
    <message>
        <source>No file name was given</source>
        <translation>Не указано имя файла</translation>
    </message>
    <message>
        <source>The folder cannot be made</source>
        <translation>Не удаётся создать папку</translation>
    </message>
    <message>
        <source>No diary file for this date</source>
        <translation>Для этой даты нет файла дневника</translation>
    </message>
    <message>
        <source>Its original bytes cannot be kept: %1 and the next nine names are taken</source>
        <translation>Не удаётся сохранить исходное содержимое файла: имя %1 и девять следующих заняты</translation>
    </message>
    <message>
        <source>This name has no place in a copy of the files</source>
        <translation>Такого имени не может быть в копии файлов</translation>
    </message>
    <message>
        <source>It would end up outside its folder</source>
        <translation>Файл оказался бы за пределами своей папки</translation>
    </message>
    <message>
        <source>A folder on the way is a link</source>
        <translation>Одна из папок на пути — ссылка</translation>
    </message>
    <message>
        <source>A link stands in its place and cannot be removed</source>
        <translation>На его месте ссылка, и её не удаётся удалить</translation>
    </message>
    <message>
        <source>The archive cannot be made</source>
        <translation>Не удаётся создать архив</translation>
    </message>
    <message>
        <source>It lies inside the folder to be moved</source>
        <translation>Она находится внутри переносимой папки</translation>
    </message>
    <message>
        <source>The link cannot be made again</source>
        <translation>Не удаётся заново создать ссылку</translation>
    </message>
    <message>
        <source>The copy differs from the original</source>
        <translation>Копия отличается от оригинала</translation>
    </message>
    <message>
        <source>Something is in the way: a file, or a link or folder of another user</source>
        <translation>Мешает файл, ссылка или папка другого пользователя</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>FitDay</name>
    <message>
        <source>Fit the amounts to my targets…</source>
        <translation>Подогнать количества под мои цели…</translation>
    </message>
    <message>
        <source>Fit the amounts to my targets</source>
        <translation>Подгонка количеств под мои цели</translation>
    </message>
    <message>
        <source>The amounts change so that the day meets your targets, each staying near what you chose: from a quarter to three times it, or within your own limits. Lock a food to keep its amount.</source>
        <translation>Количества меняются так, чтобы день уложился в ваши цели, и каждое остаётся близким к выбранному: от четверти до трёх раз больше или в ваших пределах. Закрепите продукт, чтобы его количество не менялось.</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>После подгонки</translation>
    </message>
    <message>
        <source>At least, g</source>
        <translation>Не меньше, г</translation>
    </message>
    <message>
        <source>At most, g</source>
        <translation>Не больше, г</translation>
    </message>
    <message>
        <source>The day</source>
        <translation>За день</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>Kilocalories</source>
        <translation>Килокалории</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>Белки</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Жиры</translation>
    </message>
    <message>
        <source>Carbohydrate</source>
        <translation>Углеводы</translation>
    </message>
    <message>
        <source>Fibre</source>
        <translation>Клетчатка</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>ккал</translation>
    </message>
    <message>
        <source>g</source>
        <translation>г</translation>
    </message>
    <message>
        <source>%1: %2 instead of %3, %4.</source>
        <translation>%1: %2 вместо %3, %4.</translation>
    </message>
    <message>
        <source>%1 short</source>
        <translation>не хватает %1</translation>
    </message>
    <message>
        <source>%1 too much</source>
        <translation>на %1 больше</translation>
    </message>
    <message>
        <source>Within the limits these targets cannot be met; the plan shown comes closest.</source>
        <translation>В заданных пределах этих целей не достичь; показан самый близкий к ним план.</translation>
    </message>
    <message>
        <source>Every target is met.</source>
        <translation>Все цели достигнуты.</translation>
    </message>
    <message>
        <source>Not counted, as not every food&apos;s amount is known: %1.</source>
        <translation>Не учитывается, так как известно не для всех продуктов: %1.</translation>
    </message>
    <message>
        <source>The list has no food whose amount could change.</source>
        <translation>В списке нет продукта, количество которого можно изменить.</translation>
    </message>
    <message>
        <source>Keep the amount of %1</source>
        <translation>Сохранить количество: %1</translation>
    </message>
    <message>
        <source>At least so many grams of %1</source>
        <translation>Не меньше граммов: %1</translation>
    </message>
    <message>
        <source>At most so many grams of %1</source>
        <translation>Не больше граммов: %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>Fodrina now keeps its files in %2, but could not move them there from %1 (%3). Your files stay in %1 and are used from there; nothing was lost. The move is tried again at the next start.</source>
        <translation>Теперь Fodrina хранит свои файлы в папке %2, но перенести их туда из папки %1 не удалось (%3). Ваши файлы остаются в папке %1 и используются оттуда; ничего не потеряно. Перенос будет повторён при следующем запуске.</translation>
    </message>
    <message>
        <source>Fodrina is already running for this user, but its window does not answer. Close it (or end the program) and start Fodrina again.</source>
        <translation>Fodrina уже запущена от имени этого пользователя, но её окно не отвечает. Закройте его (или завершите программу) и запустите Fodrina снова.</translation>
    </message>
</context>
<context>
    <name>Forecast</name>
    <message>
        <source>You will lose </source>
        <translation>Потеряешь </translation>
    </message>
    <message>
        <source>You will gain </source>
        <translation>Прибавишь </translation>
    </message>
    <message>
        <source> kg </source>
        <translation> кг </translation>
    </message>
    <message>
        <source> g per week</source>
        <translation> г в неделю</translation>
    </message>
    <message>
        <source> kg per week</source>
        <translation> кг в неделю</translation>
    </message>
    <message>
        <source>Please select and add products</source>
        <translation>Выберите и добавьте продукты</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Import history…</source>
        <translation>Импортировать историю…</translation>
    </message>
    <message>
        <source>Export the diary…</source>
        <translation>Экспортировать дневник…</translation>
    </message>
    <message>
        <source>Tables from other programs, CSV or TSV</source>
        <translation>Таблицы других программ, CSV или TSV</translation>
    </message>
    <message>
        <source>%1
does not look like a history this program can import. Its first line must name a date column and either a food name or a meal with an energy column, or a weight column.</source>
        <translation>%1
не похож на историю, которую программа может импортировать. В первой строке должны быть столбец даты и либо название продукта или приём пищи вместе со столбцом энергии, либо столбец веса.</translation>
    </message>
    <message>
        <source>There is no diary folder, so there is nothing to import into or export from.</source>
        <translation>Папки дневника нет, поэтому импортировать в него и экспортировать из него нечего.</translation>
    </message>
    <message>
        <source>The dates in %1 can be read in two ways. Which day is %2?</source>
        <translation>Даты в файле %1 можно прочитать двумя способами. Какой это день: %2?</translation>
    </message>
    <message>
        <source>Days in this file that already have a list of their own: %1.
Add the imported rows to those lists, replace the lists with them, or leave those days as they are?</source>
        <translation>Дней в этом файле, у которых уже есть свой список: %1.
Добавить импортируемые строки к этим спискам, заменить ими списки или оставить эти дни как есть?</translation>
    </message>
    <message>
        <source>Add to them</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Replace them</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Leave them</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>Days in this file that already have a different weigh-in: %1.
Replace those weigh-ins with the ones from the file?</source>
        <translation>Дней в этом файле, для которых уже записан другой вес: %1.
Заменить эти записи весом из файла?</translation>
    </message>
    <message>
        <source> (imported)</source>
        <translation> (импорт)</translation>
    </message>
    <message>
        <source>Imported from %1:</source>
        <translation>Импортировано из %1:</translation>
    </message>
    <message>
        <source>Days: %1, portions: %2</source>
        <translation>Дней: %1, порций: %2</translation>
    </message>
    <message>
        <source>Weigh-ins: %1</source>
        <translation>Записей веса: %1</translation>
    </message>
    <message>
        <source>Days that already held these rows, unchanged: %1</source>
        <translation>Дней, где эти строки уже были (без изменений): %1</translation>
    </message>
    <message>
        <source>Days with a list of their own, left as they were: %1</source>
        <translation>Дней со своим списком, оставленных как были: %1</translation>
    </message>
    <message>
        <source>Days with a list of their own, rows added: %1</source>
        <translation>Дней со своим списком, к которому добавлены строки: %1</translation>
    </message>
    <message>
        <source>Days with a list of their own, list replaced: %1</source>
        <translation>Дней со своим списком, который заменён: %1</translation>
    </message>
    <message>
        <source>Days whose file could not be read, left alone: %1</source>
        <translation>Дней, файл которых не удалось прочитать (не тронуты): %1</translation>
    </message>
    <message>
        <source>Days with changes not yet saved, left alone: %1</source>
        <translation>Дней с ещё не сохранёнными изменениями (не тронуты): %1</translation>
    </message>
    <message>
        <source>Rows skipped: %1</source>
        <translation>Пропущено строк: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… и ещё %1</translation>
    </message>
    <message>
        <source>no date that can be read</source>
        <translation>нет даты, которую можно прочитать</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>нет названия</translation>
    </message>
    <message>
        <source>no energy</source>
        <translation>нет энергии</translation>
    </message>
    <message>
        <source>no weight</source>
        <translation>нет веса</translation>
    </message>
    <message>
        <source>text where a number belongs</source>
        <translation>текст вместо числа</translation>
    </message>
    <message>
        <source>a value out of range</source>
        <translation>значение вне допустимых пределов</translation>
    </message>
    <message>
        <source>Export the diary: first day</source>
        <translation>Экспорт дневника: первый день</translation>
    </message>
    <message>
        <source>Export the diary: last day</source>
        <translation>Экспорт дневника: последний день</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспортировать</translation>
    </message>
    <message>
        <source> - daily totals</source>
        <translation> - итоги по дням</translation>
    </message>
    <message>
        <source> - weigh-ins</source>
        <translation> - вес</translation>
    </message>
    <message>
        <source>The diary has no lists and no weigh-ins from %1 to %2.</source>
        <translation>В дневнике нет ни списков, ни записей веса с %1 по %2.</translation>
    </message>
    <message>
        <source>Days exported: %1, portions: %2. Files:
%3</source>
        <translation>Экспортировано дней: %1, порций: %2. Файлы:
%3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Граммы</translation>
    </message>
    <message>
        <source>kcal/100 g</source>
        <translation>ккал/100 г</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>ккал</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Белки (г)</translation>
    </message>
    <message>
        <source>Fat (g)</source>
        <translation>Жиры (г)</translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation>Углеводы (г)</translation>
    </message>
    <message>
        <source>Portions</source>
        <translation>Число порций</translation>
    </message>
    <message>
        <source>Weight (kg)</source>
        <translation>Вес (кг)</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Fodrina</source>
        <translation>Fodrina</translation>
    </message>
    <message>
        <source>Personal data</source>
        <translation>Личные данные</translation>
    </message>
    <message>
        <source>Product tables</source>
        <translation>Таблицы продуктов</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Save a copy of all my files…</source>
        <translation>Сохранить копию всех моих файлов…</translation>
    </message>
    <message>
        <source>Restore from a copy…</source>
        <translation>Восстановить из копии…</translation>
    </message>
    <message>
        <source>Copies of Fodrina&apos;s files</source>
        <translation>Копии файлов Fodrina</translation>
    </message>
    <message>
        <source>A copy of all your files was saved as %1.
Files in it: %2.</source>
        <translation>Копия всех ваших файлов сохранена: %1.
Файлов в ней: %2.</translation>
    </message>
    <message>
        <source>Put back the files of the copy %1?

Files in it: %2. Your present files are first kept as a copy of their own, %3. Fodrina then closes; start it again to work with the files put back.</source>
        <translation>Восстановить файлы из копии %1?

Файлов в ней: %2. Сначала ваши нынешние файлы будут сохранены отдельной копией: %3. Затем Fodrina закроется; запустите её снова, чтобы работать с восстановленными файлами.</translation>
    </message>
    <message>
        <source>The files of the copy are back. Fodrina closes now; start it again.

Your files as they were are kept in %1.</source>
        <translation>Файлы из копии восстановлены. Сейчас Fodrina закроется; запустите её снова.

Ваши прежние файлы сохранены в %1.</translation>
    </message>
    <message>
        <source>The copy %1 cannot be put back; nothing was changed.

%2</source>
        <translation>Копию %1 восстановить нельзя; ничего не изменено.

%2</translation>
    </message>
    <message>
        <source>It holds entries that would be written outside Fodrina&apos;s folders, or that are not plain files:</source>
        <translation>В ней есть записи, которые попали бы за пределы папок Fodrina или не являются обычными файлами:</translation>
    </message>
    <message>
        <source>It is damaged or not a zip archive.</source>
        <translation>Файл повреждён или не является zip-архивом.</translation>
    </message>
    <message>
        <source>It is larger than any copy of Fodrina&apos;s files could be.</source>
        <translation>Он больше, чем может быть копия файлов Fodrina.</translation>
    </message>
    <message>
        <source>It holds no files of Fodrina.</source>
        <translation>В нём нет файлов Fodrina.</translation>
    </message>
    <message>
        <source>Please enter your personal data:</source>
        <translation>Пожалуйста, введите ваши личные данные:</translation>
    </message>
    <message>
        <source>Age (years)</source>
        <translation>Возраст (годы)</translation>
    </message>
    <message>
        <source>Height (cm)</source>
        <translation>Рост (см)</translation>
    </message>
    <message>
        <source>Weight (kg)</source>
        <translation>Вес (кг)</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мужчина</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женщина</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Посчитать</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Образ жизни</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Basal Metabolic Rate (BMR)</source>
        <translation>Базовая скорость метаболизма (БСМ)</translation>
    </message>
    <message>
        <source>Sedentary – little or no exercise</source>
        <translation>Сидячий – малоподвижный или без физических упражнений</translation>
    </message>
    <message>
        <source>Lightly Active – exercise/sports 1-3 times/week</source>
        <translation>Малоактивный – физические упражнения 1-3 раза в неделю</translation>
    </message>
    <message>
        <source>Moderatetely Active – exercise/sports 3-5 times/week</source>
        <translation>Среднеактивный – физические упражнения 3-5 раза в неделю</translation>
    </message>
    <message>
        <source>Very Active – hard exercise/sports 6-7 times/week</source>
        <translation>Очень активный – физические упражнения 6-7 раз в неделю </translation>
    </message>
    <message>
        <source>Extra Active – very hard exercise/sports or physical job</source>
        <translation>Экстраактивный – очень тяжелые упражнения (спорт) или физическая работа</translation>
    </message>
    <message>
        <source>You need </source>
        <translation>Тебе нужно </translation>
    </message>
    <message>
        <source> kilocalories per day to maintain your weight</source>
        <translation> килокалорий в день для подержания нынешнего веса</translation>
    </message>
    <message>
        <source>(calculated by Mifflin - St Jeor equation)</source>
        <translation>(посчитано по формуле Mifflin - St Jeor)</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <source>kcal/100 g</source>
        <comment>ProductGridTitles[1]</comment>
        <translation>kcal/100 g</translation>
    </message>
    <message>
        <source>Protein, g</source>
        <translation>Белки, г</translation>
    </message>
    <message>
        <source>Fat, g</source>
        <translation>Жиры, г</translation>
    </message>
    <message>
        <source>Carbohydrate, g</source>
        <translation>Углеводы, г</translation>
    </message>
    <message>
        <source>You can eat per day</source>
        <translation>В день можете съесть</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Мера</translation>
    </message>
    <message>
        <source>Full details</source>
        <translation>Детально</translation>
    </message>
    <message>
        <source>Quick search</source>
        <translation>Быстрый поиск</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Найти следующий</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Найти предыдущий</translation>
    </message>
    <message>
        <source>No product named “%1”</source>
        <translation>Продукта «%1» нет в таблице</translation>
    </message>
    <message>
        <source>Enter adds it to the table as a new product</source>
        <translation>Enter добавит его в таблицу как новый продукт</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>кг</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>грамм</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Кол-во</translation>
    </message>
    <message>
        <source>Add product</source>
        <translation>Добавить продукт</translation>
    </message>
    <message>
        <source>Delete product</source>
        <translation>Удалить продукт</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить все</translation>
    </message>
    <message>
        <source>Weigth</source>
        <translation>Вес</translation>
    </message>
    <message>
        <source>kcal/100 g</source>
        <comment>MealGridTitles[2]</comment>
        <translation>ккал/100 г</translation>
    </message>
    <message>
        <source>Final kcal</source>
        <translation>Всего килокалорий</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Имя продукта</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>ккал</translation>
    </message>
    <message>
        <source>Add new product</source>
        <translation>Добавить новый продукт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Edit product</source>
        <translation>Редактировать продукт</translation>
    </message>
    <message>
        <source>Delete selected product</source>
        <translation>Удалить выбранный продукт</translation>
    </message>
    <message>
        <source>Add product list which was saved earlier</source>
        <translation>Добавить ранее сохраненный список выбранных продуктов</translation>
    </message>
    <message>
        <source>Save current list of selected products</source>
        <translation>Сохранить текущий список выбранных продуктов</translation>
    </message>
    <message>
        <source>Total kiloCalories per day</source>
        <translation>Всего килокалорий в день</translation>
    </message>
    <message>
        <source>Calories per day</source>
        <translation>Калорий в день</translation>
    </message>
    <message>
        <source>to lose 1 kg per week</source>
        <translation>потеряешь 1 кг в неделю</translation>
    </message>
    <message>
        <source>to lose 0.5 kg per week</source>
        <translation>потеряешь 0.5 кг в неделю</translation>
    </message>
    <message>
        <source>to maintain your weight</source>
        <translation>поддержишь свой вес</translation>
    </message>
    <message>
        <source>Please select and add products</source>
        <translation>Выберите и добавьте продукты</translation>
    </message>
    <message>
        <source>Protein %1 g (%2%) · fat %3 g (%4%) · carbohydrate %5 g (%6%) of the energy</source>
        <translation>Белки %1 г (%2 % энергии) · жиры %3 г (%4 %) · углеводы %5 г (%6 %)</translation>
    </message>
    <message numerus="yes">
        <source>%n products without nutrient data</source>
        <translation>
            <numerusform>%n продукт без данных о пищевой ценности</numerusform>
            <numerusform>%n продукта без данных о пищевой ценности</numerusform>
            <numerusform>%n продуктов без данных о пищевой ценности</numerusform>
        </translation>
    </message>
    <message>
        <source>Energy split: </source>
        <translation>Распределение энергии: </translation>
    </message>
    <message>
        <source>Product table</source>
        <translation>Таблица продуктов</translation>
    </message>
    <message>
        <source>Selected products</source>
        <translation>Выбранные продукты</translation>
    </message>
    <message>
        <source>Chosen product</source>
        <translation>Выбранный продукт</translation>
    </message>
    <message>
        <source>Weekly forecast</source>
        <translation>Прогноз на неделю</translation>
    </message>
    <message>
        <source>Loading product list table...</source>
        <translation>Идёт загрузка списка продуктов...</translation>
    </message>
    <message>
        <source>Please select and add the product from the list.</source>
        <translation>Выберите и добавьте продукты из списка.</translation>
    </message>
    <message>
        <source>The weigth of the product must be bigger than 0 grams.</source>
        <translation>Масса продукта должна быть больше 0 грамм.</translation>
    </message>
    <message>
        <source>The weight of the portion is too large.</source>
        <translation>Вес порции слишком большой.</translation>
    </message>
    <message>
        <source>Please select the product for deletion.</source>
        <translation>Выберите продукт для удаления.</translation>
    </message>
    <message>
        <source>Do you realy want to delete
</source>
        <translation>Действительно хотите удалить
</translation>
    </message>
    <message>
        <source>The number of grams must be bigger than 0.</source>
        <translation>Количество граммов должно быть больше 0.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;:
%2</source>
        <translation>Не удаётся прочитать файл «%1»:
%2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;:
%2</source>
        <translation>Не удаётся записать файл «%1»:
%2</translation>
    </message>
    <message>
        <source>It is not an ordinary file (a pipe or a device, for instance).</source>
        <translation>Это не обычный файл (а, например, канал или устройство).</translation>
    </message>
    <message>
        <source>It is not a text file.</source>
        <translation>Это не текстовый файл.</translation>
    </message>
    <message>
        <source>%1
was changed by another program since Fodrina read it. Replace it with the table shown here?</source>
        <translation>Файл %1
был изменён другой программой после того, как Fodrina его прочитала. Заменить его таблицей, показанной здесь?</translation>
    </message>
    <message>
        <source>Another program changed it since Fodrina read it, and you chose to keep that version.</source>
        <translation>Другая программа изменила его после того, как Fodrina его прочитала, и вы решили оставить ту версию.</translation>
    </message>
    <message>
        <source>The product table could not be saved to
%1

Close anyway? Your changes to the table will be lost.</source>
        <translation>Не удалось сохранить таблицу продуктов в файл
%1

Всё равно закрыть? Изменения в таблице будут потеряны.</translation>
    </message>
    <message>
        <source>Product list files (*.cal)</source>
        <translation>Product list files (*.cal)</translation>
    </message>
    <message>
        <source>Fodrina v. </source>
        <translation>Fodrina в. </translation>
    </message>
    <message>
        <source>“Fodrina” allows calculating the calories of your food based on your age, gender, height, weight and physical activity level.</source>
        <translation>«Fodrina» позволяет рассчитать калории Вашего питания на основе Вашего возраста, пола, роста, веса и уровня физической активности.</translation>
    </message>
    <message>
        <source>“Fodrina” allows adding of new products/entries into the product list table.</source>
        <translation>«Fodrina» позволяет добавлять новые продукты в таблицу списка продуктов.</translation>
    </message>
    <message>
        <source>You can add new products/entries into the product list table by right clicking with the mouse on the product list table and then pop-up menu shows the menu: “Edit product”, “Delete selected product”, “Add new product”.</source>
        <translation>Вы можете добавлять новые продукты в таблицу списка продуктов, щелкнув правой кнопкой мыши на таблице списка продуктов, а затем во всплывающем меню выбрав меню: «Редактировать продукт», «Удалить выбранный продукт», «Добавить новый продукт».</translation>
    </message>
    <message>
        <source>The second table which shows the selected products also has pop-up menu which shows up after right clicking it with the mouse. This pop-up menu allows to: “Add product list which was saved earlier” (i.e. load from file) and “Save current list of selected products” (i.e. save to file).</source>
        <translation>Вторая таблица, которая показывает выбранные продукты, также имеет всплывающее меню, которое вызывается щелком правой кнопкой мыши. Это всплывающее меню позволяет: «Добавить ранее сохраненный список выбранных продуктов» (т.е. загрузить из файла) и «Сохранить текущий список выбранных продуктов» (т.е. сохранить в файл).</translation>
    </message>
    <message>
        <source>For latest version and more information please visit:</source>
        <translation>Последняя версия и дополнительная информация по адресу:</translation>
    </message>
    <message>
        <source>Fodrina compiled for </source>
        <translation>Fodrina скомпилированный для </translation>
    </message>
    <message>
        <source>, compilation date: </source>
        <translation>, дата компиляции: </translation>
    </message>
    <message>
        <source>, time: </source>
        <translation>, время: </translation>
    </message>
    <message>
        <source>INI file location:</source>
        <translation>Расположение INI файла:</translation>
    </message>
    <message>
        <source>Product tables files location:</source>
        <translation>Расположение файлов таблиц продуктов:</translation>
    </message>
    <message>
        <source>The product table could not be read from
%1

The products added to it since then cannot be saved to that file and are dropped with the change of language.</source>
        <translation>Не удалось прочитать таблицу продуктов из файла
%1

Продукты, добавленные в неё с тех пор, нельзя сохранить в этот файл: при смене языка они будут удалены.</translation>
    </message>
    <message>
        <source>Fibre</source>
        <translation>Клетчатка</translation>
    </message>
    <message>
        <source>Sugars</source>
        <translation>Сахара</translation>
    </message>
    <message>
        <source>Saturated fat</source>
        <translation>Насыщенные жиры</translation>
    </message>
    <message>
        <source>Monounsaturated fat</source>
        <translation>Мононенасыщенные жиры</translation>
    </message>
    <message>
        <source>Polyunsaturated fat</source>
        <translation>Полиненасыщенные жиры</translation>
    </message>
    <message>
        <source>Cholesterol</source>
        <translation>Холестерин</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Кальций</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Железо</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Магний</translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation>Фосфор</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Калий</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Натрий</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Цинк</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Медь</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>Марганец</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>Селен</translation>
    </message>
    <message>
        <source>Vitamin C</source>
        <translation>Витамин C</translation>
    </message>
    <message>
        <source>Thiamin (B1)</source>
        <translation>Тиамин (B1)</translation>
    </message>
    <message>
        <source>Riboflavin (B2)</source>
        <translation>Рибофлавин (B2)</translation>
    </message>
    <message>
        <source>Niacin (B3)</source>
        <translation>Ниацин (B3)</translation>
    </message>
    <message>
        <source>Pantothenic acid (B5)</source>
        <translation>Пантотеновая кислота (B5)</translation>
    </message>
    <message>
        <source>Vitamin B6</source>
        <translation>Витамин B6</translation>
    </message>
    <message>
        <source>Folate</source>
        <translation>Фолаты</translation>
    </message>
    <message>
        <source>Choline</source>
        <translation>Холин</translation>
    </message>
    <message>
        <source>Vitamin B12</source>
        <translation>Витамин B12</translation>
    </message>
    <message>
        <source>Vitamin A</source>
        <translation>Витамин A</translation>
    </message>
    <message>
        <source>Vitamin E</source>
        <translation>Витамин E</translation>
    </message>
    <message>
        <source>Vitamin K</source>
        <translation>Витамин K</translation>
    </message>
    <message>
        <source>g</source>
        <translation>г</translation>
    </message>
    <message>
        <source>mg</source>
        <translation>мг</translation>
    </message>
    <message>
        <source>µg</source>
        <translation>мкг</translation>
    </message>
    <message>
        <source>Nutrients of the day</source>
        <translation>Пищевые вещества за день</translation>
    </message>
    <message>
        <source>≥ at least: not every product of the list has a figure for this nutrient.</source>
        <translation>≥ не меньше: не для всех продуктов списка известно это значение.</translation>
    </message>
    <message>
        <source>You will lose </source>
        <translation>Потеря веса: </translation>
    </message>
    <message>
        <source>You will gain </source>
        <translation>Набор веса: </translation>
    </message>
</context>
<context>
    <name>MeasureFaults</name>
    <message>
        <source>The weight of the measure must be a number of grams above 0.5.</source>
        <translation>Вес меры должен быть больше 0,5 г.</translation>
    </message>
    <message>
        <source>The program does not understand this measure, so it is kept as written and not offered for portions.
Write it as “1 large = 50 g” or “50 g”.</source>
        <translation>Программа не понимает эту меру: она сохранена в том виде, как записана, но не используется для порций.
Запишите её как «1 штука = 50 г» или «50 г».</translation>
    </message>
</context>
<context>
    <name>Measures</name>
    <message>
        <source>Measure</source>
        <translation>Мера</translation>
    </message>
    <message>
        <source>1 large</source>
        <translation>1 штука</translation>
    </message>
    <message>
        <source>g</source>
        <translation>г</translation>
    </message>
    <message>
        <source>Weight of the measure, g</source>
        <translation>Вес меры, г</translation>
    </message>
    <message>
        <source>The weight of the measure must be a number of grams bigger than 0.</source>
        <translation>Вес меры должен быть больше 0 г.</translation>
    </message>
    <message>
        <source>“%1” is not a measure, so the measure was not changed.
Write it as “1 large = 50 g” or “50 g”, or leave the cell empty to remove it.</source>
        <translation>«%1» — не мера, поэтому мера не изменена.
Запишите её как «1 штука = 50 г» или «50 г» либо оставьте ячейку пустой, чтобы убрать меру.</translation>
    </message>
    <message>
        <source>Enter adds one measure and Quantity counts measures; type grams to weigh instead.</source>
        <translation>Enter добавляет одну меру; в поле «Кол-во» указывается число мер. Чтобы задать вес, введите граммы.</translation>
    </message>
    <message>
        <source>Save the list as a product</source>
        <translation>Сохранить список как продукт</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Название блюда</translation>
    </message>
    <message>
        <source>Weight of the finished dish, g</source>
        <translation>Вес готового блюда, г</translation>
    </message>
    <message>
        <source>Servings (optional)</source>
        <translation>Число порций (необязательно)</translation>
    </message>
    <message>
        <source>1 serving</source>
        <translation>1 порция</translation>
    </message>
    <message>
        <source>The list is empty: there is nothing to save as a product.</source>
        <translation>Список пуст: нечего сохранять как продукт.</translation>
    </message>
    <message>
        <source>Please enter the name of the product.</source>
        <translation>Пожалуйста, введите название блюда.</translation>
    </message>
    <message>
        <source>The weight of the dish must be a number of grams from 1 to 100000 (100 kg).</source>
        <translation>Вес блюда должен быть от 1 до 100&#xa0;000 г (100 кг).</translation>
    </message>
    <message>
        <source>The number of servings must be a whole number bigger than 0, or left empty.</source>
        <translation>Число порций должно быть целым числом больше 0 или не указано.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Nutrients</name>
    <message>
        <source>Nutrients</source>
        <translation>Нутриенты</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Показать:</translation>
    </message>
    <message>
        <source>This day</source>
        <translation>Этот день</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 дней</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 дней</translation>
    </message>
    <message>
        <source>There is no list for %1.</source>
        <translation>За %1 списка нет.</translation>
    </message>
    <message>
        <source>Average per day of %1 with a list, %2 to %3</source>
        <translation>В среднем за день: %1 со списком, с %2 по %3</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>No day from %1 to %2 has a list.</source>
        <translation>С %1 по %2 нет ни одного дня со списком.</translation>
    </message>
    <message>
        <source>Reference intakes for a man aged %1.</source>
        <translation>Нормы потребления для мужчины в возрасте %1.</translation>
    </message>
    <message>
        <source>Reference intakes for a woman aged %1.</source>
        <translation>Нормы потребления для женщины в возрасте %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <translation>
            <numerusform>%n года</numerusform>
            <numerusform>%n лет</numerusform>
            <numerusform>%n лет</numerusform>
        </translation>
    </message>
    <message>
        <source>The reference intakes start at 9 years of age, so only the amounts are shown.</source>
        <translation>Нормы потребления начинаются с 9 лет, поэтому показаны только количества.</translation>
    </message>
    <message>
        <source>A reference intake is a target that covers most healthy people, not a diagnosis. Source: US/Canadian Dietary Reference Intakes (NASEM).</source>
        <translation>Норма потребления — ориентир для большинства здоровых людей, а не диагноз. Источник: нормы DRI США и Канады (NASEM).</translation>
    </message>
    <message>
        <source>▼ below the reference intake   ✓ met   ▲ above the upper limit</source>
        <translation>▼ ниже нормы   ✓ норма достигнута   ▲ выше верхнего предела</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Нутриент</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Share of reference</source>
        <translation>Доля нормы</translation>
    </message>
    <message>
        <source>Upper limit</source>
        <translation>Верхний предел</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Nutrients against the reference intakes</source>
        <translation>Нутриенты в сравнении с нормами потребления</translation>
    </message>
    <message>
        <source>below the reference intake</source>
        <translation>ниже нормы</translation>
    </message>
    <message>
        <source>reference intake met</source>
        <translation>норма достигнута</translation>
    </message>
    <message>
        <source>above the upper limit</source>
        <translation>выше верхнего предела</translation>
    </message>
    <message>
        <source>within 10 % of the energy</source>
        <translation>в пределах 10 % энергии</translation>
    </message>
    <message>
        <source>above 10 % of the energy</source>
        <translation>больше 10 % энергии</translation>
    </message>
    <message>
        <source>Recommended Dietary Allowance (RDA)</source>
        <translation>Рекомендуемая норма потребления (RDA)</translation>
    </message>
    <message>
        <source>Adequate Intake (AI)</source>
        <translation>Адекватный уровень потребления (AI)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>не менее %1</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>нет данных</translation>
    </message>
    <message numerus="yes">
        <source>no data for %1 of %n foods</source>
        <translation>
            <numerusform>нет данных у %1 из %n продукта</numerusform>
            <numerusform>нет данных у %1 из %n продуктов</numerusform>
            <numerusform>нет данных у %1 из %n продуктов</numerusform>
        </translation>
    </message>
    <message>
        <source>stay below %1</source>
        <translation>не больше %1</translation>
    </message>
    <message>
        <source>the upper limit of %1 counts supplements only</source>
        <translation>верхний предел %1 — только для добавок</translation>
    </message>
    <message>
        <source>the upper limit of %1 counts retinol only</source>
        <translation>верхний предел %1 — только для ретинола</translation>
    </message>
    <message>
        <source>= %1 g of salt</source>
        <translation>= %1 г соли</translation>
    </message>
    <message>
        <source>%1 % of the energy; keep it below 10 %</source>
        <translation>%1 % энергии; лучше меньше 10 %</translation>
    </message>
    <message>
        <source>%1 % of the energy; all sugars, fruit and milk included (the 10 % limit is for added sugars)</source>
        <translation>%1 % энергии; все сахара, включая фрукты и молоко (предел 10 % — для добавленного сахара)</translation>
    </message>
    <message>
        <source>no reference intake: as little as a good diet allows</source>
        <translation>нормы нет: чем меньше при полноценном питании, тем лучше</translation>
    </message>
    <message>
        <source>no reference intake</source>
        <translation>нормы нет</translation>
    </message>
    <message>
        <source>niacin as such only: the share understates what you get</source>
        <translation>только готовый ниацин: доля занижена</translation>
    </message>
    <message>
        <source>Fill the gap</source>
        <translation>Восполнить нехватку</translation>
    </message>
    <message>
        <source>Order of the products</source>
        <translation>Порядок продуктов</translation>
    </message>
    <message>
        <source>per 100 kcal</source>
        <comment>Nutrients.FillGapOrders[0]</comment>
        <translation>на 100 ккал</translation>
    </message>
    <message>
        <source>per 100 g</source>
        <comment>Nutrients.FillGapOrders[1]</comment>
        <translation>на 100 г</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <source>per 100 kcal</source>
        <comment>Nutrients.FillGapTitles[1]</comment>
        <translation>на 100 ккал</translation>
    </message>
    <message>
        <source>per 100 g</source>
        <comment>Nutrients.FillGapTitles[2]</comment>
        <translation>на 100 г</translation>
    </message>
    <message>
        <source>Richest in %1 in this product table:</source>
        <translation>Больше всего в этой таблице продуктов — %1:</translation>
    </message>
    <message>
        <source>No product in this table has data for %1 yet.</source>
        <translation>Ни у одного продукта этой таблицы пока нет данных: %1.</translation>
    </message>
    <message>
        <source>Products richest in the nutrient</source>
        <translation>Продукты, богатые этим нутриентом</translation>
    </message>
    <message>
        <source>Return or a double click takes the product to the portion.</source>
        <translation>Enter или двойной щелчок переносит продукт в порцию.</translation>
    </message>
</context>
<context>
    <name>PerDayWords</name>
    <message>
        <source>unlimited</source>
        <translation>неограниченно</translation>
    </message>
    <message>
        <source> kg </source>
        <translation> кг </translation>
    </message>
    <message>
        <source> g</source>
        <translation> г</translation>
    </message>
</context>
<context>
    <name>PlanWeek</name>
    <message>
        <source>What fits today</source>
        <translation>Ещё можно съесть</translation>
    </message>
    <message>
        <source>Repeat this day…</source>
        <translation>Повторить этот день…</translation>
    </message>
    <message>
        <source>Clear these days…</source>
        <translation>Очистить эти дни…</translation>
    </message>
    <message>
        <source>Shopping list…</source>
        <translation>Список покупок…</translation>
    </message>
    <message>
        <source>Copy this day’s list to other days</source>
        <translation>Скопировать список этого дня на другие дни</translation>
    </message>
    <message>
        <source>Clear the lists of the days</source>
        <translation>Очистить списки за дни</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Первый день</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Последний день</translation>
    </message>
    <message>
        <source>This day has no list to repeat.</source>
        <translation>В этом дне нет списка, который можно повторить.</translation>
    </message>
    <message>
        <source>These days already have a list: %1.
Add this day’s list after theirs, put it in their place, or leave them as they are?</source>
        <translation>В эти дни уже есть список: %1.
Добавить к нему список этого дня, заменить его или оставить эти дни как есть?</translation>
    </message>
    <message>
        <source>Add after</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Skip them</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Shopping list</source>
        <translation>Список покупок</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>с %1 по %2</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Граммы</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Дней</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Dishes as their ingredients</source>
        <translation>Блюда — по ингредиентам</translation>
    </message>
    <message>
        <source>Reading the days…</source>
        <translation>Читаю дни…</translation>
    </message>
    <message>
        <source>None of these days has a list.</source>
        <translation>Ни в одном из этих дней нет списка.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ProductDetails</name>
    <message>
        <source>Nutrients of the product…</source>
        <translation>Пищевые вещества продукта…</translation>
    </message>
    <message>
        <source>%1: nutrients per 100 g</source>
        <translation>%1: пищевые вещества на 100 г</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Вещество</translation>
    </message>
    <message>
        <source>Per 100 g</source>
        <translation>На 100 г</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Ед. изм.</translation>
    </message>
    <message>
        <source>Nutrients of the product per 100 g</source>
        <translation>Пищевые вещества продукта на 100 г</translation>
    </message>
    <message>
        <source>An empty cell means the amount is not known, which is not the same as 0. Type an amount (with a point or a comma) and press Enter; OK keeps the changes.</source>
        <translation>Пустая клетка — количество неизвестно, а это не то же самое, что 0. Введите количество (через точку или запятую) и нажмите Enter; OK сохранит изменения.</translation>
    </message>
    <message>
        <source>%2: &quot;%1&quot; is not an amount. Type a number such as 2.5 or 2,5, or leave the cell empty if the amount is not known.</source>
        <translation>%2: «%1» — не число. Введите количество, например 2,5 или 2.5, или оставьте клетку пустой, если оно неизвестно.</translation>
    </message>
    <message>
        <source>%1: an amount cannot be below 0.</source>
        <translation>%1: количество не может быть меньше 0.</translation>
    </message>
    <message>
        <source>%2: %1 is more than 100 g of a product can hold.</source>
        <translation>%2: %1 — больше, чем может содержаться в 100 г продукта.</translation>
    </message>
    <message>
        <source>of which saturates, g</source>
        <translation>в т. ч. насыщенные, г</translation>
    </message>
    <message>
        <source>of which sugars, g</source>
        <translation>в т. ч. сахара, г</translation>
    </message>
    <message>
        <source>Fibre, g</source>
        <translation>Клетчатка, г</translation>
    </message>
    <message>
        <source>Salt, g</source>
        <translation>Соль, г</translation>
    </message>
    <message>
        <source>Salt</source>
        <translation>Соль</translation>
    </message>
    <message>
        <source>Saturated fat (%1 g) cannot be more than all the fat (%2 g).</source>
        <translation>Насыщенных жиров (%1 г) не может быть больше, чем всех жиров (%2 г).</translation>
    </message>
    <message>
        <source>Sugars (%1 g) cannot be more than all the carbohydrate (%2 g).</source>
        <translation>Сахаров (%1 г) не может быть больше, чем всех углеводов (%2 г).</translation>
    </message>
</context>
<context>
    <name>ProductImport</name>
    <message>
        <source>Import products…</source>
        <translation>Импорт продуктов…</translation>
    </message>
    <message>
        <source>Spreadsheet tables (CSV, TSV)</source>
        <translation>Таблицы (CSV, TSV)</translation>
    </message>
    <message>
        <source>Import products from %1</source>
        <translation>Импорт продуктов из %1</translation>
    </message>
    <message>
        <source>%1 holds no table of products.</source>
        <translation>В файле %1 нет таблицы продуктов.</translation>
    </message>
    <message>
        <source>Figures are given</source>
        <translation>Значения указаны</translation>
    </message>
    <message>
        <source>per 100 g</source>
        <translation>на 100 г</translation>
    </message>
    <message>
        <source>per serving</source>
        <translation>на порцию</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>Не импортировать</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Serving size, g</source>
        <translation>Размер порции, г</translation>
    </message>
    <message>
        <source>Energy, kcal</source>
        <translation>Энергия, ккал</translation>
    </message>
    <message>
        <source>Energy, kJ</source>
        <translation>Энергия, кДж</translation>
    </message>
    <message>
        <source>Protein, g</source>
        <translation>Белки, г</translation>
    </message>
    <message>
        <source>Fat, g</source>
        <translation>Жиры, г</translation>
    </message>
    <message>
        <source>Carbohydrate, g</source>
        <translation>Углеводы, г</translation>
    </message>
    <message>
        <source>Salt, g</source>
        <translation>Соль, г</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>What the column %1 holds</source>
        <translation>Что содержит столбец %1</translation>
    </message>
    <message>
        <source>The first rows as they will be read, per 100 g. If a column is taken wrongly, choose what it holds in the list above it.</source>
        <translation>Первые строки в том виде, в каком они будут прочитаны, на 100 г. Если столбец распознан неверно, выберите его содержимое в списке над ним.</translation>
    </message>
    <message>
        <source>The first rows as they will be read</source>
        <translation>Первые строки в том виде, в каком они будут прочитаны</translation>
    </message>
    <message>
        <source>Lines that will be skipped:</source>
        <translation>Строки, которые будут пропущены:</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>нет названия</translation>
    </message>
    <message>
        <source>no energy</source>
        <translation>нет энергетической ценности</translation>
    </message>
    <message>
        <source>text where a number belongs</source>
        <translation>текст вместо числа</translation>
    </message>
    <message>
        <source>a value out of range</source>
        <translation>недопустимое значение</translation>
    </message>
    <message>
        <source>no serving size</source>
        <translation>нет размера порции</translation>
    </message>
    <message numerus="yes">
        <source>%n products will be imported.</source>
        <translation>
            <numerusform>Будет импортирован %n продукт.</numerusform>
            <numerusform>Будут импортированы %n продукта.</numerusform>
            <numerusform>Будет импортировано %n продуктов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines will be skipped.</source>
        <translation>
            <numerusform>Будет пропущена %n строка.</numerusform>
            <numerusform>Будут пропущены %n строки.</numerusform>
            <numerusform>Будет пропущено %n строк.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импортировать</translation>
    </message>
    <message numerus="yes">
        <source>%n products of the file have names that the table already has. What should be done with them?</source>
        <translation>
            <numerusform>У %n продукта из файла такое же название, как у продукта в таблице. Что с ним сделать?</numerusform>
            <numerusform>У %n продуктов из файла такие же названия, как у продуктов в таблице. Что с ними сделать?</numerusform>
            <numerusform>У %n продуктов из файла такие же названия, как у продуктов в таблице. Что с ними сделать?</numerusform>
        </translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Оставить оба</translation>
    </message>
    <message numerus="yes">
        <source>%n products added.</source>
        <translation>
            <numerusform>Добавлен %n продукт.</numerusform>
            <numerusform>Добавлено %n продукта.</numerusform>
            <numerusform>Добавлено %n продуктов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n products replaced.</source>
        <translation>
            <numerusform>Заменён %n продукт.</numerusform>
            <numerusform>Заменено %n продукта.</numerusform>
            <numerusform>Заменено %n продуктов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n products left out: the table has their names.</source>
        <translation>
            <numerusform>Пропущен %n продукт: такое название в таблице уже есть.</numerusform>
            <numerusform>Пропущено %n продукта: такие названия в таблице уже есть.</numerusform>
            <numerusform>Пропущено %n продуктов: такие названия в таблице уже есть.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the file skipped.</source>
        <translation>
            <numerusform>Пропущена %n строка файла.</numerusform>
            <numerusform>Пропущено %n строки файла.</numerusform>
            <numerusform>Пропущено %n строк файла.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ctrl+Z in the product table takes the import back.</source>
        <translation>Ctrl+Z в таблице продуктов отменяет импорт.</translation>
    </message>
    <message>
        <source>Undo the import</source>
        <translation>Отменить импорт</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>ккал</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 недели</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 месяца</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 год</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>За всё время</translation>
    </message>
    <message>
        <source>Weight chart</source>
        <translation>График веса</translation>
    </message>
    <message>
        <source>Kilocalories per day chart</source>
        <translation>График килокалорий по дням</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Недели</translation>
    </message>
    <message>
        <source>Trend %1 kg, %2 kg a week over the last %3</source>
        <translation>Тренд %1 кг, %2 кг в неделю (период: %3)</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n неделя</numerusform>
            <numerusform>%n недели</numerusform>
            <numerusform>%n недель</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>A trend needs at least two weigh-ins. Record your weight below, or press Calculate on the Personal data page.</source>
        <translation>Для тренда нужно хотя бы два взвешивания. Запишите вес ниже или нажмите «Посчитать» на странице личных данных.</translation>
    </message>
    <message>
        <source>Trend %1 kg. A rate per week needs weigh-ins at least a week apart.</source>
        <translation>Тренд %1 кг. Чтобы назвать изменение за неделю, нужны взвешивания хотя бы с недельным промежутком.</translation>
    </message>
    <message>
        <source>Points: your weigh-ins. Line: the trend, an average that smooths out day-to-day swings.</source>
        <translation>Точки — ваши взвешивания. Линия — тренд, среднее, которое сглаживает ежедневные колебания.</translation>
    </message>
    <message>
        <source>%1: %2 kg, trend %3 kg</source>
        <translation>%1: %2 кг, тренд %3 кг</translation>
    </message>
    <message>
        <source>Bars: kilocalories of each day with a list; days without one are left empty. Line: your daily target, %4 kcal. Average %1 kcal on %2 of %3 days.</source>
        <translation>Столбцы — килокалории каждого дня со списком; дни без списка остаются пустыми. Линия — ваша дневная норма, %4 ккал. В среднем %1 ккал в день; дней со списком: %2 из %3.</translation>
    </message>
    <message>
        <source>No day in this range has a list yet. Line: your daily target, %1 kcal.</source>
        <translation>За этот период пока нет дней со списком. Линия — ваша дневная норма, %1 ккал.</translation>
    </message>
    <message>
        <source>%1: %2 kcal</source>
        <translation>%1: %2 ккал</translation>
    </message>
    <message>
        <source>Reading the diary…</source>
        <translation>Чтение дневника…</translation>
    </message>
    <message>
        <source>The diary could not be read. Open this page again to try once more.</source>
        <translation>Не удалось прочитать дневник. Откройте эту страницу снова, чтобы повторить.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Weight, kg</source>
        <translation>Вес, кг</translation>
    </message>
    <message>
        <source>Record weight</source>
        <translation>Записать вес</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>The weight must be a number bigger than 0 and at most 500 kg.</source>
        <translation>Вес должен быть числом больше 0 и не больше 500 кг.</translation>
    </message>
    <message>
        <source>%1, line %2: this is not a day with a weight. Lines like this (%3 in all) stay in the file as they are and are left out.</source>
        <translation>%1, строка %2 не распознана (нужно: дата;вес). Такие строки (всего %3) остаются в файле как есть и не учитываются.</translation>
    </message>
    <message>
        <source>What you really burn</source>
        <translation>Сколько вы расходуете на самом деле</translation>
    </message>
    <message>
        <source>By the formula (Personal data): %1 kcal a day.</source>
        <translation>По формуле (личные данные): %1 ккал в день.</translation>
    </message>
    <message>
        <source>Your daily target now: %1 kcal.</source>
        <translation>Ваша дневная норма сейчас: %1 ккал.</translation>
    </message>
    <message>
        <source>By your diary and weight: %1 kcal a day, likely between %2 and %3. Based on %4 days, %5 of them with a list, and %6 weigh-ins.</source>
        <translation>По дневнику и весу: %1 ккал в день, вероятно от %2 до %3. Дней: %4, из них со списком: %5; взвешиваний: %6.</translation>
    </message>
    <message>
        <source>Not enough data for an estimate yet: %1.</source>
        <translation>Для оценки пока мало данных: нужно ещё %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n more days since the first weigh-in</source>
        <translation>
            <numerusform>%n день после первого взвешивания</numerusform>
            <numerusform>%n дня после первого взвешивания</numerusform>
            <numerusform>%n дней после первого взвешивания</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more days with a list</source>
        <translation>
            <numerusform>%n день со списком</numerusform>
            <numerusform>%n дня со списком</numerusform>
            <numerusform>%n дней со списком</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more weigh-ins</source>
        <translation>
            <numerusform>%n взвешивание</numerusform>
            <numerusform>%n взвешивания</numerusform>
            <numerusform>%n взвешиваний</numerusform>
        </translation>
    </message>
    <message>
        <source>Your diary and weigh-ins do not give a believable estimate yet: %1. Log whole days and weigh yourself often; an estimate is shown once it lies between your basal metabolic rate (%2 kcal) and 2.5 times that.</source>
        <translation>Дневник и взвешивания пока не дают правдоподобной оценки: %1. Записывайте дни целиком и взвешивайтесь почаще; оценка появится, когда будет не ниже вашего базового обмена (%2 ккал) и не более чем в 2,5 раза выше него.</translation>
    </message>
    <message>
        <source>few weigh-ins (%1)</source>
        <translation>мало взвешиваний (%1)</translation>
    </message>
    <message>
        <source>a jump in weight of %1 kg on %2 (water, or a mistyped weight?)</source>
        <translation>скачок веса на %1 кг %2 (вода или опечатка?)</translation>
    </message>
    <message>
        <source>days whose list holds less than half your basal metabolic rate, most likely logged only partly (%1)</source>
        <translation>дни, где в списке меньше половины базового обмена, — вероятно, записаны не полностью (%1)</translation>
    </message>
    <message>
        <source>your weight and your lists do not agree yet</source>
        <translation>вес и списки пока не сходятся</translation>
    </message>
    <message>
        <source>Use as my daily target</source>
        <translation>Сделать дневной нормой</translation>
    </message>
    <message>
        <source>Your daily target is now %1 kcal. Calculate on the Personal data page goes back to the formula.</source>
        <translation>Ваша дневная норма теперь %1 ккал. Кнопка «Посчитать» на странице личных данных вернёт норму по формуле.</translation>
    </message>
    <message>
        <source>Go back to the calculated target</source>
        <translation>Вернуть рассчитанную норму</translation>
    </message>
    <message>
        <source>Brings back your daily target of %1 kcal (Ctrl+Z).</source>
        <translation>Возвращает дневную норму %1 ккал (Ctrl+Z).</translation>
    </message>
    <message>
        <source>Targets for protein, fat and carbohydrate</source>
        <translation>Нормы белков, жиров и углеводов</translation>
    </message>
    <message>
        <source>% of the energy</source>
        <translation>% энергии</translation>
    </message>
    <message>
        <source>grams a day</source>
        <translation>граммов в день</translation>
    </message>
    <message>
        <source>A day: protein %1 g, fat %2 g, carbohydrate %3 g.</source>
        <translation>В день: белки %1 г, жиры %2 г, углеводы %3 г.</translation>
    </message>
    <message>
        <source>The shares add up to %1 %, not 100 %.</source>
        <translation>Доли в сумме дают %1 %, а не 100 %.</translation>
    </message>
    <message>
        <source>Week from</source>
        <translation>Неделя с</translation>
    </message>
    <message>
        <source>Average kcal</source>
        <translation>Среднее, ккал</translation>
    </message>
    <message>
        <source>Days with a list</source>
        <translation>Дней со списком</translation>
    </message>
    <message>
        <source>Protein, g</source>
        <translation>Белки, г</translation>
    </message>
    <message>
        <source>Fat, g</source>
        <translation>Жиры, г</translation>
    </message>
    <message>
        <source>Carbohydrate, g</source>
        <translation>Углеводы, г</translation>
    </message>
    <message>
        <source>Trend, kg</source>
        <translation>Изменение, кг/нед.</translation>
    </message>
    <message>
        <source>One row per calendar week. Averages are of the days with a list; days ahead are plans and do not count.</source>
        <translation>Одна строка — одна календарная неделя. Средние считаются по дням со списком; будущие дни — это планы, они не учитываются.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Protein %1 of %2 g (%3%) · fat %4 of %5 g (%6%) · carbohydrate %7 of %8 g (%9%)</source>
        <translation>Белки %1 из %2 г (%3 %) · жиры %4 из %5 г (%6 %) · углеводы %7 из %8 г (%9 %)</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Other names</source>
        <translation>Другие названия</translation>
    </message>
</context>
<context>
    <name>Share</name>
    <message>
        <source>Copy the list</source>
        <translation>Копировать список</translation>
    </message>
    <message>
        <source>Export the list as CSV</source>
        <translation>Экспортировать список в CSV</translation>
    </message>
    <message>
        <source>Print the list</source>
        <translation>Распечатать список</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <source>Weight, g</source>
        <translation>Вес, г</translation>
    </message>
    <message>
        <source>Energy, kcal</source>
        <translation>Энергия, ккал</translation>
    </message>
    <message>
        <source>Protein, g</source>
        <translation>Белки, г</translation>
    </message>
    <message>
        <source>Fat, g</source>
        <translation>Жиры, г</translation>
    </message>
    <message>
        <source>Carbohydrate, g</source>
        <translation>Углеводы, г</translation>
    </message>
    <message>
        <source>Spreadsheet files, CSV</source>
        <translation>Таблицы CSV</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>Файл «%1» уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>Meal plan for %1</source>
        <translation>План питания на %1</translation>
    </message>
    <message>
        <source>Daily targets</source>
        <translation>Дневные нормы</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Energy split</source>
        <translation>Распределение энергии</translation>
    </message>
    <message>
        <source>Weekly forecast</source>
        <translation>Прогноз на неделю</translation>
    </message>
    <message>
        <source>Total: %1 kcal, %2 of the daily target</source>
        <translation>Итого: %1 ккал, %2 дневной нормы</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
</context>
<context>
    <name>TargetWords</name>
    <message>
        <source> kcalc (100 %)</source>
        <translation> ккал (100 %)</translation>
    </message>
    <message>
        <source> kcalc (</source>
        <translation> ккал (</translation>
    </message>
    <message>
        <source>%)</source>
        <translation>%)</translation>
    </message>
</context>
</TS>
